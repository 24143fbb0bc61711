#pragma once
// One frame: input, Update, timed sequences, tweens, LateUpdate, end of frame (deferred destruction,
// then scene switch), render. The core does its own work in its phases; other systems (input,
// tweens, renderer, main-thread queues) plug in as hooks, called in registration order after the
// core's work of that phase. The core knows nothing about them.
#include <cstdint>
#include <functional>

namespace engine {

enum class FramePhase { Input, Update, TimedSequences, Tweens, LateUpdate, EndOfFrame, Render };

class FrameLoop {
public:
    using HookId = uint64_t;

    static HookId AddHook(FramePhase phase, std::function<void()> fn);
    // Safe from inside a hook; the hook is not called again.
    static void RemoveHook(HookId id);

    // Runs one whole frame after advancing Time by `unscaledDelta` seconds.
    static void RunFrame(float unscaledDelta);
    static bool inFrame();
    static FramePhase currentPhase();
};

// Removes its hook when it goes out of scope.
class ScopedHook {
public:
    ScopedHook() = default;
    ScopedHook(FramePhase phase, std::function<void()> fn) : id_(FrameLoop::AddHook(phase, std::move(fn))) {}
    ~ScopedHook() { Release(); }
    ScopedHook(ScopedHook&& o) noexcept : id_(o.id_) { o.id_ = 0; }
    ScopedHook& operator=(ScopedHook&& o) noexcept {
        if (this != &o) {
            Release();
            id_ = o.id_;
            o.id_ = 0;
        }
        return *this;
    }
    ScopedHook(const ScopedHook&) = delete;
    ScopedHook& operator=(const ScopedHook&) = delete;

private:
    void Release() {
        if (id_) FrameLoop::RemoveHook(id_);
        id_ = 0;
    }
    FrameLoop::HookId id_ = 0;
};

}  // namespace engine
