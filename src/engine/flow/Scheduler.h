#pragma once
// Runs every started coroutine and delayed call once per frame, in the frame loop's timed-sequence
// phase, in the order they were started. Components reach it through StartCoroutine / Invoke; code
// outside components may start tasks with no owner (they run until they finish or Reset).
#include <cstddef>
#include <functional>

#include "engine/flow/Coroutine.h"
#include "engine/flow/Task.h"

namespace engine {

class Component;

class Scheduler {
public:
    // Runs `task` at once up to its first wait. An owner must be active in the hierarchy.
    static Coroutine Start(Component* owner, Task task);
    static void Stop(Coroutine coroutine);
    static void StopAll(const Component* owner);
    static bool IsRunning(Coroutine coroutine);

    // `repeatRate` > 0 repeats every repeatRate seconds; otherwise the call runs once.
    static InvokeHandle Invoke(Component* owner, std::function<void()> fn, float delay, float repeatRate = -1);
    static void Cancel(InvokeHandle invoke);
    static void CancelAll(const Component* owner);
    static bool IsPending(InvokeHandle invoke);
    static bool HasInvokes(const Component* owner);

    // The frame loop's timed-sequence phase.
    static void Tick();
    // Drops every coroutine and delayed call (frames destroyed, nothing resumed).
    static void Reset();

    static size_t coroutineCount();
    static size_t invokeCount();

private:
    static void Resume(detail::CoroutineState* state);
    static void Retire(detail::CoroutineState* state);
    static void Detach(detail::CoroutineState* state);
    static bool OwnerPaused(const Component* owner);
    static void CountInvoke(Component* owner, int delta);
};

}  // namespace engine
