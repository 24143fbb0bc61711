/*
 * Runs the life of a tween: delay, start, loops, completion and kill. Step drives a frame through
 * Seek, which turns absolute time into a loop number and a time within it; Move then plays the
 * span loop by loop, and RenderSpan mirrors yoyo loops before the virtual Render. Callbacks may
 * kill the tween or lose its target at many points, so Halted is asked again after them. The
 * killed and dropped states that count are those of the root, so nested tweens stop with their
 * sequence.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"

#include "engine/tween/TweenManager.h"

namespace engine {

Tween::Tween(TweenManager& manager, TweenTarget target, double duration)
    : manager_(&manager), target_(std::move(target)), duration_(duration > 0 ? duration : 0) {
    slot_ = manager_->AcquireSlot(this);
}

Tween::~Tween() { manager_->ReleaseSlot(slot_); }

// The delay counts once, not per loop: delay 1, duration 2 and 3 loops give 7.
double Tween::FullDuration() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return delay_ + duration_ * loops_;
}

// A completed nested tween stays active, since its sequence may still loop or run back over it.
bool Tween::IsActive() const { return !Halted() && !(completed_ && parent_ == nullptr); }

bool Tween::CanRetime(const char* what) const {
    if (started_ || parent_ != nullptr) {
        Log::Warning("Tween: {} ignored on a tween that is already running or inside a sequence", what);
        return false;
    }
    return true;
}

void Tween::SetDelayValue(float seconds) {
    if (!CanRetime("SetDelay")) return;
    delay_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

void Tween::SetLoopsValue(int loops, LoopType type) {
    if (!CanRetime("SetLoops")) return;
    // A negative count means endless and is stored as -1; 0 plays once.
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
}

void Tween::SetStringIdValue(std::string_view id) {
    // The tween leaves the manager's index under its old id and enters again under the new one, so
    // keep this order.
    manager_->Unindex(*this);
    stringId_ = id;
    manager_->Index(*this);
}

void Tween::SetObjectIdValue(const void* id) {
    manager_->Unindex(*this);
    objectId_ = id;
    manager_->Index(*this);
}

void Tween::SetLinkValue(TweenTarget link) { link_ = std::move(link); }

bool Tween::TargetsAlive() const { return target_.Alive() && link_.Alive(); }

Tween& Tween::Root() {
    Tween* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return *t;
}

const Tween& Tween::Root() const { return const_cast<Tween*>(this)->Root(); }

bool Tween::Halted() const {
    const Tween& root = Root();
    return root.killed_ || root.dropped_;
}

// Ends the whole tree without running OnKill or a completion; a later Kill returns early.
void Tween::Drop() {
    Tween& root = Root();
    if (root.killed_ || root.dropped_) return;
    root.dropped_ = true;
    manager_->Unindex(root);
}

void Tween::Fire(const Callback& cb) {
    if (!cb) return;
    Callback copy = cb;  // the callback may replace itself
    copy();
}

void Tween::Step(double t) {
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{stepping_};
    // The guard clears the flag even if a callback throws. It is also cleared by hand below,
    // because Kill(true) would otherwise only postpone itself again.
    stepping_ = true;
    Seek(t, true);
    stepping_ = false;
    if (completeAfterStep_) {
        completeAfterStep_ = false;
        Kill(true);
    }
}

void Tween::Seek(double t, bool fire) {
    if (Halted()) return;
    const double prev = time_;
    time_ = t;
    // Needs a real step back, so a first Seek to exactly the delay still starts the tween.
    if (t < prev && t <= delay_) {
        // Back to its start (a yoyo parent going back, or a parent's restart).
        if (started_) {
            Move(0, 0, fire);
            loop_ = 0;
            inner_ = -1;
            completed_ = false;
        }
        return;
    }
    if (t < delay_) return;
    if (!started_) {
        started_ = true;
        // Startup reads the start value, so it comes before OnStart and the first render; it may
        // also drop the tween.
        Startup();
        if (fire) Fire(onStart_);
        if (Halted()) return;
    }

    int loop = 0;
    double inner = 0;
    bool done = false;
    const double local = t - delay_;
    // Without a duration there is nothing to divide by: a finite tween goes straight to its last
    // loop and is done, an endless one never is.
    if (duration_ <= 0) {
        loop = loops_ < 0 ? loop_ : loops_ - 1;
        done = loops_ >= 0;
    } else {
        // With delay 1, duration 2 and 3 loops, t = 4.5 gives loop 1 at 1.5; t = 7 gives whole =
        // 3, held at the end of loop 2 and done.
        const double whole = std::floor(local / duration_);
        if (loops_ >= 0 && whole >= loops_) {
            loop = loops_ - 1;
            inner = duration_;
            done = true;
        } else {
            loop = static_cast<int>(whole);
            inner = local - whole * duration_;
        }
    }
    Move(loop, inner, fire);
    if (Halted()) return;
    if (fire && onUpdate_) onUpdate_();
    if (Halted()) return;
    if (done && !completed_) {
        completed_ = true;
        if (fire) Fire(onComplete_);
    } else if (!done) {
        // Lets a nested tween that was taken back from its end complete again.
        completed_ = false;
    }
}

void Tween::Move(int loop, double inner, bool fire) {
    const double d = duration_;
    if (loop == loop_) {
        RenderSpan(loop, inner_, inner, fire);
    } else if (loop > loop_) {
        // Finishes the current loop and plays each one crossed in full, so a long frame skips no
        // callbacks of a sequence.
        RenderSpan(loop_, inner_, d, fire);
        for (int k = loop_ + 1; k <= loop && !Halted(); ++k) {
            double from = 0;
            if (loopType_ == LoopType::Restart) {
                Rewind();
                // Just before 0, so that items at time 0 count as crossed.
                from = -1;
            }
            if (Halted()) return;
            RenderSpan(k, from, k == loop ? inner : d, fire);
        }
    } else {
        RenderSpan(loop_, inner_, 0, fire);
        for (int k = loop_ - 1; k >= loop && !Halted(); --k) {
            RenderSpan(k, d, k == loop ? inner : 0, fire);
        }
    }
    loop_ = loop;
    inner_ = inner;
}

void Tween::RenderSpan(int loop, double from, double to, bool fire) {
    if (Halted()) return;
    // With duration 2, the span 0.5 to 1 of loop 1 becomes 1.5 to 1, so Render runs backwards.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) {
        // Mirrored; the start sentinel never occurs on a way back.
        from = duration_ - (from < 0 ? 0 : from);
        to = duration_ - to;
    }
    Render(from, to, fire);
}

void Tween::CompleteNow() {
    if (loops_ >= 0) {
        Seek(FullDuration(), true);
        return;
    }
    if (!started_) Seek(delay_, true);
    if (Halted()) return;
    // An endless tween has no final time, so it completes at the end of its current loop.
    Move(loop_, duration_, true);
    time_ = delay_ + (loop_ + 1) * duration_;
    if (Halted()) return;
    if (onUpdate_) onUpdate_();
    if (Halted()) return;
    completed_ = true;
    Fire(onComplete_);
}

void Tween::Kill(bool complete) {
    if (parent_ != nullptr) {
        Log::Warning("Tween: Kill ignored on a tween inside a sequence; kill the sequence");
        return;
    }
    if (killed_ || dropped_ || completing_) return;  // a completion under way ends in Finish
    if (!TargetsAlive()) {
        // Its callbacks may belong to what is gone: no completion, no OnKill.
        Drop();
        return;
    }
    if (complete && stepping_) {
        // Asked from one of its own callbacks: finish the frame's step, then complete.
        completeAfterStep_ = true;
        return;
    }
    if (complete && !completed_) {
        // While this is set, a Kill from one of the completion's callbacks returns early, and the
        // single Finish below ends the tween.
        completing_ = true;
        CompleteNow();
        completing_ = false;
    }
    if (killed_ || dropped_) return;
    Finish();
}

void Tween::Finish() {
    // Set before OnKill runs, so a Kill from inside that callback does nothing.
    killed_ = true;
    manager_->Unindex(*this);
    Fire(onKill_);
}

}  // namespace engine
