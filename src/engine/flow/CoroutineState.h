#pragma once
// Book-keeping of one started coroutine, shared by the scheduler and the awaiters.
#include <cstdint>
#include <functional>

#include "engine/flow/CoroutineSupport.h"

namespace engine {
class Component;
}

namespace engine::detail {

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until };

struct CoroutineState {
    uint64_t id = 0;
    Component* owner = nullptr;    // null for tasks not tied to a component
    std::coroutine_handle<> leaf;  // innermost suspended coroutine: the one to resume
    WaitKind wait = WaitKind::None;
    double until = 0;                 // for Seconds / RealSeconds
    int notBeforeFrame = 0;           // a wait never completes in the frame it was made
    std::function<bool()> predicate;  // for Until
    bool running = false;             // inside resume() right now
    bool stopRequested = false;
};

// Records what `h` waits for; false when `state` is null (the coroutine was not started by the
// scheduler), in which case the awaiter does not suspend.
bool Park(CoroutineState* state, std::coroutine_handle<> h, WaitKind kind, double seconds,
          std::function<bool()> predicate);

}  // namespace engine::detail
