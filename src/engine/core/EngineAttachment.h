#pragma once
// How a system joins the frame when Engine::Start attaches it: what it runs (in a frame phase, or
// on a signal) and what Engine::Reset clears. Detach undoes both and clears once more. Plain ids,
// no destructor: the engine's state outlives the objects that may still ask for it at exit.
#include <functional>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Signal.h"

namespace engine {

class EngineAttachment {
public:
    bool attached() const { return attached_; }

    // False, and nothing done, when already attached. `clear` may be empty.
    bool Attach(FramePhase phase, std::function<void()> each, std::function<void()> clear = {}) {
        if (attached_) return false;
        hook_ = FrameLoop::AddHook(phase, std::move(each));
        Listen(std::move(clear));
        return true;
    }
    bool Attach(Signal<>& on, std::function<void()> each, std::function<void()> clear = {}) {
        if (attached_) return false;
        on_ = &on;
        each_ = on.Connect(std::move(each));
        Listen(std::move(clear));
        return true;
    }

    void Detach() {
        if (!attached_) return;
        if (hook_) FrameLoop::RemoveHook(hook_);
        if (on_) on_->Disconnect(each_);
        if (reset_) Engine::onReset().Disconnect(reset_);
        std::function<void()> clear = std::move(clear_);
        *this = {};
        if (clear) clear();
    }

private:
    void Listen(std::function<void()> clear) {
        attached_ = true;
        if (!clear) return;
        clear_ = std::move(clear);
        reset_ = Engine::onReset().Connect(clear_);
    }

    bool attached_ = false;
    FrameLoop::HookId hook_ = 0;
    Signal<>* on_ = nullptr;
    Signal<>::Id each_ = 0;
    Signal<>::Id reset_ = 0;
    std::function<void()> clear_;
};

}  // namespace engine
