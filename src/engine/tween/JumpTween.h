/*
 * Adds a hop height to the y of the straight start-to-end movement that PropertyTween computes, so
 * x and z stay untouched by the hops.
 */
#pragma once

#include <algorithm>

#include "engine/tween/MotionCurves.h"
#include "engine/tween/PropertyTween.h"

namespace engine {

// Moves a position to `end` in `jumps` hops that rise `height` along y.
template <class V>
class JumpTween : public PropertyTween<V> {
public:
    JumpTween(TweenManager& manager, TweenTarget target, typename PropertyTween<V>::Getter get,
              typename PropertyTween<V>::Setter set, V end, float height, int jumps, float duration)
        : PropertyTween<V>(manager, std::move(target), std::move(get), std::move(set), end, duration),
          height_(height),
          jumps_(std::max(1, jumps)) {}

protected:
    V ValueAt(float p, float eased) const override {
        V v = PropertyTween<V>::ValueAt(p, eased);
        // The hops run on eased progress, so easing changes their timing too. The guard on p
        // leaves both end values exactly as the base gives them.
        if (p > 0.0f && p < 1.0f) v.y += height_ * MotionCurves::JumpArc(eased, jumps_);
        return v;
    }

private:
    float height_;
    int jumps_;
};

}  // namespace engine
