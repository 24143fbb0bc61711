#pragma once

#include <string>
#include <vector>

#include "engine/tween/TweenManager.h"

namespace engine::test {

// The least a vector needs to be tweened.
struct V3 {
    float x = 0, y = 0, z = 0;
    V3 operator+(const V3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    V3 operator-(const V3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    V3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const V3&) const = default;
};

// A float driven by tweens, with a switch that makes it read as destroyed.
struct Animated {
    float value = 0;
    bool alive = true;

    TweenTarget Target() {
        return TweenTarget{this, [this] { return alive; }};
    }
};

// A manager, a clock and an event log shared by the tween tests.
class TweenFixture {
protected:
    // 1/8 s frames are exact in binary, so times in the tests land exactly.
    static constexpr float kStep = 0.125f;

    PropertyTween<float>& Tween(Animated& a, float end, float duration) {
        return tweens.To<float>(
            a.Target(), [&a] { return a.value; }, [&a](const float& v) { a.value = v; }, end, duration);
    }
    PropertyTween<float>& Linear(Animated& a, float end, float duration) {
        return Tween(a, end, duration).SetEase(Ease::Linear);
    }
    void Frames(int n, float step = kStep) {
        for (int i = 0; i < n; ++i) {
            tweens.Update(step);
            now += step;
        }
    }
    Tween::Callback Note(std::string what) {
        return [this, what] { events.push_back(what); };
    }
    Tween::Callback NoteTime(std::string what) {
        return [this, what] { events.push_back(what + "@" + std::to_string(now + kStep)); };
    }

    TweenManager tweens;
    std::vector<std::string> events;
    double now = 0;  // time at the start of the next frame
};

}  // namespace engine::test
