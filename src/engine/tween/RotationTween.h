#pragma once

#include <cmath>

#include "engine/tween/PropertyTween.h"

namespace engine {

enum class RotateMode {
    Shortest,  // each Euler angle turns the short way (at most 180 degrees)
    Whole,     // the whole difference of the angles, e.g. 0 -> 720 turns twice
};

// Euler angles in degrees.
template <class V>
class RotationTween : public PropertyTween<V> {
public:
    RotationTween(TweenManager& manager, TweenTarget target, typename PropertyTween<V>::Getter get,
                  typename PropertyTween<V>::Setter set, V end, float duration, RotateMode mode)
        : PropertyTween<V>(manager, std::move(target), std::move(get), std::move(set), end, duration),
          mode_(mode),
          requested_(end) {}

protected:
    void Prepare() override {
        requested_ = this->end_;
        if (mode_ != RotateMode::Shortest) return;
        this->end_.x = this->start_.x + ShortWay(this->end_.x - this->start_.x);
        this->end_.y = this->start_.y + ShortWay(this->end_.y - this->start_.y);
        this->end_.z = this->start_.z + ShortWay(this->end_.z - this->start_.z);
    }
    // Lands on the angles asked for, not on an equal turn 360 degrees away.
    V ValueAt(float p, float eased) const override {
        return p >= 1.0f ? requested_ : PropertyTween<V>::ValueAt(p, eased);
    }

private:
    static float ShortWay(float degrees) {
        float d = std::fmod(degrees, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        if (d <= -180.0f) d += 360.0f;
        return d;
    }

    RotateMode mode_;
    V requested_;
};

}  // namespace engine
