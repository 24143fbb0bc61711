#pragma once
// Process-wide engine state. Reset() returns it to a fresh start (used between tests): every object
// is destroyed with its callbacks, scenes and their builders are dropped, coroutines and delayed
// calls end, Time restarts and the wall clock follows the system again. Frame-loop hooks stay
// registered; systems that keep their own state (tweens, input) clear it from onReset().
#include "engine/core/Signal.h"

namespace engine {

class Engine {
public:
    static void Reset();
    static Signal<>& onReset();
};

}  // namespace engine
