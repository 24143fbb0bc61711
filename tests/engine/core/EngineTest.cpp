// The systems Engine::Start attaches, seen from a tap, a key and a tween: each advances once a
// frame while started, nothing advances while stopped, and Stop then Start brings back exactly
// one of each. And what Engine::Reset forgets beside the objects.
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/input/KeyRouter.h"
#include "engine/resources/TemplateLibrary.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiScene.h"
#include "engine/world/Gizmos.h"

namespace engine {
namespace {

class EngineStartTest : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        RectTransform* r = Box("ok", root, {0, 0}, {100, 60});
        r->gameObject().AddComponent<Button>().onClick().AddListener([this] { ++clicks; });
        mover = Box("mover", root, {0, 300}, {10, 10}, false);
        keys = KeyRouter::Add(KeyRouter::kGame, [this](Key) { return ++presses, true; });
        // Two seconds from 0 to 120: 1 unit a frame at 60 frames a second.
        Tweens::LocalMoveX(*mover, 120, 2.0f).SetEase(Ease::Linear);
    }
    void TearDown() override {
        Engine::Start();  // the program's engine stays started for the tests after
        UiScene::TearDown();
    }

    // One tap, one key and one frame of tween: what each got of it.
    struct Seen {
        int clicks, presses;
        float moved;
    };
    Seen OneOfEach() {
        const int c = clicks, p = presses;
        const float x = mover->localPosition().x;
        Tap({360, 640});
        Input::PressKey(Key::Space);
        Input::ReleaseKey(Key::Space);
        Frames();
        return {clicks - c, presses - p, mover->localPosition().x - x};
    }

    int clicks = 0, presses = 0;
    RectTransform* mover = nullptr;
    KeyRouter::Registration keys;
};

TEST_F(EngineStartTest, StopThenStartBringsBackOneOfEachSystemAndStartTwiceAddsNone) {
    Seen started = OneOfEach();
    EXPECT_EQ(started.clicks, 1);
    EXPECT_EQ(started.presses, 1);
    EXPECT_NEAR(started.moved, 3.0f, 0.01f) << "three frames of tween: the tap's two and one more";

    EXPECT_FALSE(Engine::Start()) << "already started";
    Seen twice = OneOfEach();
    EXPECT_EQ(twice.clicks, 1);
    EXPECT_EQ(twice.presses, 1);
    EXPECT_NEAR(twice.moved, 3.0f, 0.01f);

    Engine::Stop();
    EXPECT_FALSE(Engine::started());
    // Stop resets the engine: the scene went with it, so build a fresh one.
    SetUp();
    Seen stopped = OneOfEach();
    EXPECT_EQ(stopped.clicks, 0);
    EXPECT_EQ(stopped.presses, 0);
    EXPECT_EQ(stopped.moved, 0.0f);

    EXPECT_TRUE(Engine::Start());
    Seen again = OneOfEach();
    EXPECT_EQ(again.clicks, 1) << "events pushed while stopped were forgotten, the new tap counts once";
    EXPECT_EQ(again.presses, 1);
    EXPECT_NEAR(again.moved, 3.0f, 0.01f);
}

TEST(EngineResetTest, TheNextRunFindsNeitherTheOldTemplatesNorTheOldGizmoLines) {
    Engine::Reset();
    TemplateLibrary::Register("effect/star",
                              Template("Star", [](Transform* parent) { return GameObject::Create("Star", parent); }));
    Gizmos::DrawLine({0, 0, 0}, {1, 1, 1});
    ASSERT_EQ(Gizmos::Lines().size(), 1u);
    Engine::Reset();
    EXPECT_EQ(TemplateLibrary::Find("effect/star"), nullptr);
    // Frame numbers start again: a line of the old run's frame 0 is not the new frame 0's.
    EXPECT_TRUE(Gizmos::Lines().empty());
}

}  // namespace
}  // namespace engine
