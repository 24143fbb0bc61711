#pragma once

#include <functional>

namespace engine {

// What a tween animates: a key for kill-by-target and a liveness check. A tween whose target
// reads as gone is dropped without running any of its callbacks.
struct TweenTarget {
    const void* key = nullptr;
    std::function<bool()> alive;  // empty: always alive

    bool Alive() const { return !alive || alive(); }
};

}  // namespace engine
