#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

class TweenManager;
class Sequence;

// Timing shared by every tween kind: delay, loops (restart or yoyo), callbacks, ids, kill.
// Tweens are owned by their TweenManager; keep a TweenHandle, not a reference, across frames.
// The fluent setters live in TweenOps so that they return the concrete kind.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween();

    float Duration() const { return static_cast<float>(duration_); }  // one loop, no delay
    float Delay() const { return static_cast<float>(delay_); }
    int Loops() const { return loops_; }  // -1: endless
    LoopType GetLoopType() const { return loopType_; }
    Ease GetEase() const { return ease_; }
    double FullDuration() const;  // delay plus every loop; infinity when endless
    double Elapsed() const { return time_; }

    bool IsStarted() const { return started_; }
    bool IsComplete() const { return completed_; }
    bool IsActive() const;  // neither completed and removed, killed nor dropped
    bool IsNested() const { return parent_ != nullptr; }

    const TweenTarget& Target() const { return target_; }
    const std::string& StringId() const { return stringId_; }
    const void* ObjectId() const { return objectId_; }

    // Stops the tween; with complete it first jumps to its end (an endless tween to the end of
    // its current loop) and runs OnComplete. OnKill runs in both cases. A tween inside a
    // sequence lives and dies with its sequence.
    void Kill(bool complete = false);

protected:
    Tween(TweenManager& manager, TweenTarget target, double duration);

    void SetDelayValue(float seconds);
    void SetLoopsValue(int loops, LoopType type);
    void SetEaseValue(Ease ease) { ease_ = ease; }
    void SetStringIdValue(std::string_view id);
    void SetObjectIdValue(const void* id);
    void SetLinkValue(TweenTarget link);
    void SetOnStart(Callback cb) { onStart_ = std::move(cb); }
    void SetOnUpdate(Callback cb) { onUpdate_ = std::move(cb); }
    void SetOnComplete(Callback cb) { onComplete_ = std::move(cb); }
    void SetOnKill(Callback cb) { onKill_ = std::move(cb); }

    // First time the tween passes its delay: capture start values.
    virtual void Startup() {}
    // Show the state at time `to` within one loop (already mirrored on yoyo's way back), coming
    // from `from`; from is -1 at the very start of a loop. `fire` is false while rewinding.
    virtual void Render(double from, double to, bool fire) = 0;
    // Before a restart loop begins again from the start.
    virtual void Rewind() {}
    virtual bool TargetsAlive() const;

    // Refuses (with a log line) timing changes once the tween runs or is nested.
    bool CanRetime(const char* what) const;
    // The target vanished: stop silently; the whole enclosing sequence goes with it.
    void Drop();
    bool Halted() const;
    void Fire(const Callback& cb);
    void SetDurationValue(double d) { duration_ = d; }
    double DurationValue() const { return duration_; }
    TweenManager& Manager() const { return *manager_; }

private:
    friend class TweenManager;
    friend class Sequence;
    friend class TweenHandle;

    void Step(double time);  // a frame's advance of a top-level tween
    void Seek(double time, bool fire);
    void Move(int loop, double inner, bool fire);
    void RenderSpan(int loop, double from, double to, bool fire);
    void CompleteNow();
    void Finish();  // completed or killed: leave the indexes, run OnKill
    Tween& Root();
    const Tween& Root() const;

    TweenManager* manager_;
    Tween* parent_ = nullptr;  // the enclosing sequence
    TweenTarget target_;
    TweenTarget link_;
    std::string stringId_;
    const void* objectId_ = nullptr;

    double duration_;
    double delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = kDefaultEase;

    double time_ = 0;    // delay included
    int loop_ = 0;       // loop shown
    double inner_ = -1;  // time within that loop, -1 before its first instant
    bool started_ = false;
    bool completed_ = false;
    bool completing_ = false;
    bool stepping_ = false;
    bool completeAfterStep_ = false;
    bool killed_ = false;
    bool dropped_ = false;

    Callback onStart_, onUpdate_, onComplete_, onKill_;

    // Bookkeeping of the manager.
    std::uint32_t slot_ = 0;
    std::size_t storeIndex_ = 0;
    bool inPending_ = false;
    bool indexed_ = false;
};

}  // namespace engine
