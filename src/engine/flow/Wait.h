#pragma once
// What a Task can await besides another Task. None of them completes in the frame it was awaited;
// the earliest is the next frame's timed-sequence phase.
#include <functional>
#include <utility>

#include "engine/flow/CoroutineSupport.h"

#include "engine/flow/CoroutineState.h"

namespace engine {

class WaitAwaiter {
public:
    WaitAwaiter(detail::WaitKind kind, double seconds, std::function<bool()> predicate = {})
        : kind_(kind), seconds_(seconds), predicate_(std::move(predicate)) {}

    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
        return detail::Park(h.promise().state, h, kind_, seconds_, std::move(predicate_));
    }
    void await_resume() const noexcept {}

private:
    detail::WaitKind kind_;
    double seconds_;
    std::function<bool()> predicate_;
};

// Scaled game time (Time::deltaTime), like the frame's own clock.
inline WaitAwaiter Wait(float seconds) { return {detail::WaitKind::Seconds, seconds}; }
// Unscaled time: keeps running while Time::timeScale is 0.
inline WaitAwaiter WaitRealtime(float seconds) { return {detail::WaitKind::RealSeconds, seconds}; }
inline WaitAwaiter NextFrame() { return {detail::WaitKind::NextFrame, 0}; }
// Checked once per frame from the next frame on.
inline WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {detail::WaitKind::Until, 0, std::move(predicate)};
}
inline WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    return {detail::WaitKind::Until, 0, [p = std::move(predicate)] { return !p(); }};
}

}  // namespace engine
