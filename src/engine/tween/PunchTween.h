/*
 * Offsets a vector from its start value by `punch` times MotionCurves::PunchWave, with the number
 * of half-swings fixed at construction from vibrato and duration.
 */
#pragma once

#include "engine/tween/MotionCurves.h"
#include "engine/tween/PropertyTween.h"

namespace engine {

// Kicks a vector by `punch` and swings it back to where it started.
template <class V>
class PunchTween : public PropertyTween<V> {
public:
    PunchTween(TweenManager& manager, TweenTarget target, typename PropertyTween<V>::Getter get,
               typename PropertyTween<V>::Setter set, V punch, float duration, int vibrato, float elasticity)
        : PropertyTween<V>(manager, std::move(target), std::move(get), std::move(set), V{}, duration),
          punch_(punch),
          halfSwings_(MotionCurves::PunchHalfSwings(vibrato, duration)),
          elasticity_(elasticity) {}

protected:
    // The constructor passes a zero vector as the end value, so the real end, the start itself,
    // can only be set once the start is known.
    void Prepare() override { this->end_ = this->start_; }
    V ValueAt(float p, float eased) const override {
        if (p >= 1.0f || p <= 0.0f) return this->start_;
        return this->start_ + punch_ * MotionCurves::PunchWave(eased, halfSwings_, elasticity_);
    }

private:
    V punch_;
    int halfSwings_;
    float elasticity_;
};

}  // namespace engine
