#pragma once

#include "foundation/singleton/ComponentSingleton.h"

namespace NxaUtils {

// Like SingletonVireo, but the scene object "[TypeName]" belongs to the current scene and goes
// with it.
template <class T>
using SceneVireo = ComponentSingleton<T, false>;

}  // namespace NxaUtils
