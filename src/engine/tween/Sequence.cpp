/*
 * Lays tweens and callbacks out on one time line and plays them by seeking each child to its local
 * time. Editing calls go through CanEdit and then PlaceItem, which keeps the items sorted and the
 * duration long enough; adding a tween also takes ownership of it. Once the sequence has started
 * the list is fixed, so Render can walk it while callbacks run. Moving forward visits items in
 * order, moving back in reverse.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Negative, NaN and infinite times become 0, so the sort order and the duration stay well defined.
double SafeTime(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0; }

}  // namespace

Sequence::Sequence(TweenManager& manager, TweenTarget target) : TweenOps<Sequence>(manager, std::move(target), 0) {}

bool Sequence::CanEdit(const char* what) const {
    if (IsStarted() || IsNested() || Halted()) {
        Log::Warning("Sequence: {} ignored on a sequence that already runs, is nested or was killed", what);
        return false;
    }
    return true;
}

Sequence& Sequence::Append(Tween& tween) {
    Place(DurationValue(), tween);
    return *this;
}

// An interval or callback added in between does not change this time: after Append and
// AppendInterval, Join still starts with the appended tween.
Sequence& Sequence::Join(Tween& tween) {
    Place(lastTweenStart_, tween);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween& tween) {
    Place(SafeTime(atSeconds), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (CanEdit("AppendInterval")) SetDurationValue(DurationValue() + SafeTime(seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(Callback cb) {
    if (CanEdit("AppendCallback")) PlaceItem(Item{DurationValue(), nullptr, std::move(cb)});
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, Callback cb) {
    if (CanEdit("InsertCallback")) PlaceItem(Item{SafeTime(atSeconds), nullptr, std::move(cb)});
    return *this;
}

void Sequence::Place(double start, Tween& tween) {
    if (!CanEdit("adding a tween")) return;
    if (&tween == this || &tween.Manager() != &Manager() || tween.IsStarted() || tween.IsNested() || tween.Halted()) {
        Log::Warning(
            "Sequence: only a fresh tween of the same manager can be added (not itself, "
            "a started, nested or killed one)");
        return;
    }
    std::unique_ptr<Tween> owned = Manager().Adopt(tween);
    if (!owned) return;
    // An endless tween has an infinite FullDuration, which would make the sequence itself
    // infinitely long.
    if (owned->loops_ < 0) {
        Log::Warning("Sequence: an endless tween inside a sequence plays once");
        owned->loops_ = 1;
    }
    owned->parent_ = this;
    lastTweenStart_ = start;
    PlaceItem(Item{start, std::move(owned), nullptr});
}

void Sequence::PlaceItem(Item item) {
    // FullDuration counts delay and loops: a 2 s tween with 0.5 s delay placed at 1 ends at 3.5,
    // and a shorter sequence grows to that.
    const double end = item.start + (item.tween ? item.tween->FullDuration() : 0);
    SetDurationValue(std::max(DurationValue(), end));
    // upper_bound inserts after items with the same start time, so equal times keep their order of
    // adding.
    auto at =
        std::upper_bound(items_.begin(), items_.end(), item.start, [](double s, const Item& i) { return s < i.start; });
    items_.insert(at, std::move(item));
}

void Sequence::Render(double from, double to, bool fire) {
    // Items never change here: editing is refused once the sequence has started.
    if (to >= from) {
        for (Item& item : items_) {
            if (Halted()) return;
            if (!item.tween) {
                // The span leaves out `from` and includes `to`, so a callback on the border of two
                // steps fires once. A restarted loop passes -1 as `from`, which lets a callback at
                // 0 fire.
                if (fire && item.start > from && item.start <= to) Fire(item.callback);
                continue;
            }
            const double local = to - item.start;
            if (local < 0) continue;
            Tween& t = *item.tween;
            const double at = std::min(local, t.FullDuration());
            // A tween already at this time is skipped, so a finished one stops writing its value.
            // The IsStarted test still lets a tween start at local time 0.
            if (t.IsStarted() && at == t.time_) continue;
            t.Seek(at, fire);
        }
    } else {
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            if (Halted()) return;
            if (!it->tween) {
                // Going back, the borders swap: `to` is included and `from` is not.
                if (fire && it->start >= to && it->start < from) Fire(it->callback);
                continue;
            }
            Tween& t = *it->tween;
            // A tween that lies wholly after `to` is clamped to 0, which takes it back to its
            // start.
            const double at = std::clamp(to - it->start, 0.0, t.FullDuration());
            if (at == t.time_) continue;
            t.Seek(at, fire);
        }
    }
}

void Sequence::Rewind() {
    // Latest first, so the earliest tween of a property restores its start value last.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (Halted()) return;
        // Seeks without firing, so a restart runs no callbacks of the nested tweens.
        if (it->tween && it->tween->time_ > 0) it->tween->Seek(0, false);
    }
}

// One dead target or link among the nested tweens makes the whole sequence count as dead.
bool Sequence::TargetsAlive() const {
    if (!Tween::TargetsAlive()) return false;
    for (const Item& item : items_) {
        if (item.tween && !item.tween->TargetsAlive()) return false;
    }
    return true;
}

}  // namespace engine
