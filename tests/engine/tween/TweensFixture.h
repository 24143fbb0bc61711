#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace engine::test {

// The engine's own frame loop driving the shared tween manager, with a fresh engine per test.
class TweensFixture : public ::testing::Test {
protected:
    // 1/8 s frames are exact in binary, so times in the tests land exactly.
    static constexpr float kStep = 0.125f;

    TweensFixture() { Engine::Reset(); }
    ~TweensFixture() override { Engine::Reset(); }

    void Frames(int n) { driver.RunFrames(n); }
    Tween::Callback Note(std::string what) {
        return [this, what] { events.push_back(what); };
    }

    FixedStepDriver driver{kStep};
    std::vector<std::string> events;
};

}  // namespace engine::test
