#pragma once

#include "foundation/singleton/ComponentSingleton.h"

namespace NxaUtils {

// A component singleton that survives scene switches and is destroyed when the application
// quits. Derive as class AudioManager : public SingletonVireo<AudioManager>.
template <class T>
using SingletonVireo = ComponentSingleton<T, true>;

}  // namespace NxaUtils
