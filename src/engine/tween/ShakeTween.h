/*
 * Moves a vector along straight lines between random offsets around its start value. When the
 * tween starts, Prepare draws the offsets from the manager's random generator; ValueAt then only
 * interpolates between them, so the same progress gives the same value in one run. The first and
 * last offsets are zero, which ties the shake to the start value at both ends.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "engine/tween/PropertyTween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

struct ShakeOptions {
    int vibrato = 10;       // direction changes per second
    float randomness = 90;  // degrees, 0..180: how far each new direction strays from reversing
    bool snapping = false;  // whole numbers only
    bool fadeOut = true;    // the swings shrink towards the end
};

// Jitters a vector around where it started, at most `strength` per axis, and returns to it.
template <class V>
class ShakeTween : public PropertyTween<V> {
public:
    ShakeTween(TweenManager& manager, TweenTarget target, typename PropertyTween<V>::Getter get,
               typename PropertyTween<V>::Setter set, V strength, float duration, ShakeOptions options)
        : PropertyTween<V>(manager, std::move(target), std::move(get), std::move(set), V{}, duration),
          strength_(strength),
          options_(options) {
        const float n = std::round(static_cast<float>(options.vibrato) * duration);
        // At least two segments leave one inner key that can move and keep the fade's divisor
        // above zero. A vibrato of 10 over 0.5 s gives 5 segments and 6 keys.
        segments_ = std::isfinite(n) && n > 2 ? static_cast<int>(std::min(n, 10000.0f)) : 2;
    }

protected:
    void Prepare() override {
        this->end_ = this->start_;
        BuildKeys(this->Manager().Random());
    }

    V ValueAt(float p, float eased) const override {
        if (p >= 1.0f || p <= 0.0f || keys_.empty()) return this->start_;
        // Curves that overshoot would otherwise index outside the keys.
        const float at = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(segments_);
        // Eased progress of exactly 1 would give i = segments_, and keys_[i + 1] would lie past
        // the end.
        const int i = std::min(segments_ - 1, static_cast<int>(at));
        const V offset = keys_[i] + (keys_[i + 1] - keys_[i]) * (at - static_cast<float>(i));
        V v = this->start_ + offset;
        // Rounds the final value, not the offset; the two ends return the start value unrounded.
        if (options_.snapping) {
            v.x = std::round(v.x);
            v.y = std::round(v.y);
            v.z = std::round(v.z);
        }
        return v;
    }

private:
    void BuildKeys(std::mt19937& random) {
        constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;
        // The distribution below needs a finite range with its lower bound first, hence the clamp.
        const float spread = std::clamp(std::isfinite(options_.randomness) ? options_.randomness : 0.0f, 0.0f, 180.0f);
        std::uniform_real_distribution<float> any(0.0f, 360.0f);
        std::uniform_real_distribution<float> stray(-spread, spread);
        float theta = any(random);
        float phi = any(random);
        keys_.assign(static_cast<std::size_t>(segments_) + 1, V{});
        for (int i = 1; i < segments_; ++i) {
            if (i > 1) {
                // Turning by 180 degrees reverses the swing; at randomness 0 it reverses exactly,
                // at 180 it may go any way. x and y share theta, z has its own angle.
                theta += 180.0f + stray(random);
                phi += 180.0f + stray(random);
            }
            // With 5 segments the inner keys fade by 1, 0.75, 0.5 and 0.25.
            const float fade =
                options_.fadeOut ? static_cast<float>(segments_ - i) / static_cast<float>(segments_ - 1) : 1.0f;
            V k{};
            k.x = strength_.x * std::cos(theta * kDeg) * fade;
            k.y = strength_.y * std::sin(theta * kDeg) * fade;
            k.z = strength_.z * std::sin(phi * kDeg) * fade;
            keys_[static_cast<std::size_t>(i)] = k;
        }
    }

    V strength_;
    ShakeOptions options_;
    int segments_;
    std::vector<V> keys_;  // offsets at the segment ends; zero at both ends
};

}  // namespace engine
