#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenOps.h"

namespace engine {

// Tweens and callbacks laid out on one time line. A nested tween finds its start value when
// the sequence first reaches it, so consecutive moves of one property chain naturally. Only
// tweens that have not started can be added; the sequence then owns them. A sequence cannot
// be changed once it runs.
class Sequence : public TweenOps<Sequence> {
public:
    Sequence(TweenManager& manager, TweenTarget target);

    // At the current end of the sequence.
    Sequence& Append(Tween& tween);
    // At the start time of the tween added last.
    Sequence& Join(Tween& tween);
    // At a given time from the sequence's start; the sequence grows if it ends later.
    Sequence& Insert(float atSeconds, Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback cb);
    Sequence& InsertCallback(float atSeconds, Callback cb);

    std::size_t ItemCount() const { return items_.size(); }

protected:
    void Render(double from, double to, bool fire) override;
    void Rewind() override;
    bool TargetsAlive() const override;

private:
    struct Item {
        double start;
        std::unique_ptr<Tween> tween;  // null for a callback
        Callback callback;
    };

    bool CanEdit(const char* what) const;
    void Place(double start, Tween& tween);
    void PlaceItem(Item item);

    std::vector<Item> items_;  // by start time, then by order of adding
    double lastTweenStart_ = 0;
};

}  // namespace engine
