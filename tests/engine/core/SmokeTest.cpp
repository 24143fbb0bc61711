/*
 * Checks the basic path from engine reset through component creation to simulated frames: an
 * Update per frame, and a coroutine that runs at once to its first wait and resumes on time. Each
 * test resets the engine before and after, because that state is shared.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/flow/Wait.h"

using namespace engine;

namespace {
struct Counter : Component {
    int updates = 0;
    void Update() override { ++updates; }
};
}  // namespace

TEST(Smoke, BuildsAndUpdates) {
    Engine::Reset();
    GameObject* go = GameObject::Create("a");
    auto& c = go->AddComponent<Counter>();
    FixedStepDriver(1.0f / 60).RunFrames(3);
    EXPECT_EQ(c.updates, 3);
    Engine::Reset();
}

namespace {
struct Waiter : Component {
    int stage = 0;
    Task Run() {
        stage = 1;
        co_await Wait(0.5f);
        stage = 2;
    }
};
}  // namespace

TEST(Smoke, CoroutineWaitsHalfASecond) {
    Engine::Reset();
    auto& w = GameObject::Create("w")->AddComponent<Waiter>();
    w.StartCoroutine(w.Run());
    EXPECT_EQ(w.stage, 1);
    FixedStepDriver driver(1.0f / 60);
    // 29 frames are about 0.483 s; the 30th reaches 0.5 s.
    driver.RunFrames(29);
    EXPECT_EQ(w.stage, 1);
    driver.RunFrames(1);
    EXPECT_EQ(w.stage, 2);
    Engine::Reset();
}
