#pragma once

#include "engine/core/Signal.h"

namespace NxaUtils {

// The moment the application quits. The app raises it once, after its last frame; component
// singletons that the application tears down itself listen to it.
class ApplicationQuit {
public:
    static engine::Signal<>& Listeners();
    static void Notify();
};

}  // namespace NxaUtils
