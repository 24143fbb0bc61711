/*
 * Loads the World scene on a headless platform, plays it with injected pointer events and checks
 * what the view, the blocks and the labels do. The fixture seeds the random source, loads the
 * scene and steps a fixed clock; the tests send events through Input or the finger helpers, run
 * frames, then read component state back by object path. Events are followed by frames before a
 * result is read, since the scene reacts as frames run.
 */
#include "app/dev/scenes/WorldScene.h"
#include "app/dev/TestScene.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/RunReset.h"
#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/media/CanvasRenderer.h"
#include "engine/media/sdl/SdlRenderer.h"
#include "engine/platform/Platform.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "foundation/i18n/I18N.h"
#include "foundation/random/PlatformRandom.h"
#include "support/Finger.h"
#include "support/FreshPlatform.h"
#include "support/SharedStoreSandbox.h"

namespace {

using namespace engine;

// The World scene loaded as the game loads it and played through injected pointer events.
class WorldSceneTest : public ::testing::Test {
protected:
    // The platform and the seed are in place before the scene loads, so what it draws from
    // PlatformRandom while loading repeats from run to run. Two frames pass before Pivot is looked
    // up, because the result of Find is dereferenced at once and the object must exist by then.
    void SetUp() override {
        SDL_Init(SDL_INIT_EVENTS);
        app::RunReset();
        testsupport::FreshHeadlessPlatform();
        NxaUtils::PlatformRandom::SetSeed(19);
        WorldScene::Register();
        SceneManager::LoadScene(WorldScene::kName);
        driver.RunFrames(2);
        pivot = &GameObject::Find("Pivot")->transform();
    }
    // Goes backwards through SetUp: the run is reset while a platform is still installed, and SDL,
    // started first, quits last.
    void TearDown() override {
        app::RunReset();
        Platform::Install(nullptr);
        SDL_Quit();
    }

    // Presses at `from`, moves in `steps` equal parts with one frame after each, and releases at
    // `to`. From x 200 to 350 in 5 steps the pointer visits 230, 260, 290, 320 and 350. The cast
    // to float matters: whole-number division would give 0 until the last step. `holdFrames` keeps
    // the pointer resting at the end before the release.
    void Drag(Vector2 from, Vector2 to, int steps, int holdFrames = 0) {
        Input::PressButton(from);
        driver.RunFrames(1);
        for (int i = 1; i <= steps; ++i) {
            Input::MovePointer(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / steps));
            driver.RunFrames(1);
        }
        driver.RunFrames(holdFrames);
        Input::ReleaseButton(to);
        driver.RunFrames(1);
    }
    // Draws the scene as it stands, without advancing the clock. The size is fixed so that two
    // shots can be compared byte by byte.
    Texture Shot() {
        auto out = sdl::SdlRenderer::Offscreen(720, 1280);
        canvas.DrawFrame(*out, {0, 0, 0, 1});
        out->EndFrame();
        return out->ReadPixels();
    }
    // Projects through the main camera as it is now, so the point goes stale once the view turns
    // or zooms.
    Vector2 OnScreen(const char* path) {
        const Vector3 s = Camera::main()->WorldToScreenPoint(GameObject::Find(path)->transform().position());
        return {s.x, s.y};
    }
    Color BlockColour(const char* path) {
        return GameObject::Find(path)->GetComponent<MeshRenderer>()->material().color;
    }

    SharedStoreSandbox store;  // the scene saves the language
    // Sixty frames make one second: RunFrames(90) is 1.5 s.
    FixedStepDriver driver{1.0f / 60.0f};
    CanvasRenderer canvas;
    // Owned by the loaded scene; do not use it after another scene has been loaded.
    Transform* pivot = nullptr;
};

TEST_F(WorldSceneTest, ADragOnTheWorldTurnsTheViewAndTheFrameChanges) {
    const Texture before = Shot();
    // Over the table, clear of the tray and the labels: 150 pixels right in five moves.
    Drag({200, 560}, {350, 560}, 5);
    driver.RunFrames(90);
    // 30 pixels a move, a fifth of it in degrees: 6° each, 30° in all.
    EXPECT_NEAR(pivot->localEulerAngles().y, 30, 0.05f);
    const Texture after = Shot();
    ASSERT_EQ(before.pixels.size(), after.pixels.size());
    // Steps four bytes at a time and compares the first byte of each pixel, so a pixel counts once
    // at most. A 720 x 1280 shot has 921,600 pixels, and more than 92,160 of them must differ.
    size_t changed = 0;
    for (size_t i = 0; i < before.pixels.size(); i += 4) changed += before.pixels[i] != after.pixels[i];
    EXPECT_GT(changed, before.pixels.size() / 4 / 10) << "a tenth of the screen or more";
    // The middle button brings it back.
    Input::PressButton({360, 600}, PointerButton::Middle);
    Input::ReleaseButton({360, 600}, PointerButton::Middle);
    driver.RunFrames(120);
    EXPECT_NEAR(pivot->localEulerAngles().y, 0, 0.05f);
}

TEST_F(WorldSceneTest, ADragOverTheTrayLeavesTheViewAlone) {
    const Vector2 item = finger::CentreOf(GameObject::Find("Canvas/tray/item1")->transform());
    // The same 150 pixels in five moves turn the view by 30° when they start over the table, so
    // here it is the starting point that makes the difference.
    Drag(item, item + Vector2{150, 0}, 5);
    driver.RunFrames(30);
    EXPECT_NEAR(pivot->localEulerAngles().y, 0, 1e-4f);
}

TEST_F(WorldSceneTest, AnItemLightsTheBlocksWhoseTagItCarries) {
    const Color cream = BlockColour("World/block0");
    const Vector2 fruit = finger::CentreOf(GameObject::Find("Canvas/tray/item0")->transform());
    const Vector2 animal = finger::CentreOf(GameObject::Find("Canvas/tray/item1")->transform());
    // Worked out once for both drags, which holds because dragging an item leaves the view still.
    const Vector2 block = OnScreen("World/block0");  // tagged "fruit"
    // An animal does not light a fruit block.
    Input::PressButton(animal);
    driver.RunFrames(1);
    for (int i = 1; i <= 6; ++i) {
        Input::MovePointer(Vector2::LerpUnclamped(animal, block, i / 6.0f));
        driver.RunFrames(1);
    }
    EXPECT_EQ(BlockColour("World/block0"), cream);
    Input::ReleaseButton(block);
    driver.RunFrames(20);
    // A fruit does, while it points at it and a moment after.
    Input::PressButton(fruit);
    driver.RunFrames(1);
    for (int i = 1; i <= 6; ++i) {
        Input::MovePointer(Vector2::LerpUnclamped(fruit, block, i / 6.0f));
        driver.RunFrames(1);
    }
    EXPECT_NE(BlockColour("World/block0"), cream);
    EXPECT_EQ(BlockColour("World/block1"), cream);
    Input::ReleaseButton(block);
    // Brackets how long the light lasts after the release: still on after 3 frames (0.05 s), off
    // again after 13 (about 0.22 s).
    driver.RunFrames(3);
    EXPECT_NE(BlockColour("World/block0"), cream);
    driver.RunFrames(10);
    EXPECT_EQ(BlockColour("World/block0"), cream);
    EXPECT_NEAR(pivot->localEulerAngles().y, 0, 1e-4f) << "dragging an item does not turn the view";
}

TEST_F(WorldSceneTest, TheWheelZoomsAndThePointerFindsBodiesInTheQuadtree) {
    Camera* camera = Camera::main();
    const float fov = camera->fieldOfView;
    Input::MovePointer({360, 700});
    for (int k = 0; k < 30; ++k) {
        Input::ScrollWheel(2);
        driver.RunFrames(1);
    }
    driver.RunFrames(60);
    EXPECT_GT(camera->fieldOfView, fov * 1.5f);
    // The corner shared by the tree's four quarters, on the table.
    Input::PressButton({0, 0}, PointerButton::Middle);
    Input::ReleaseButton({0, 0}, PointerButton::Middle);
    driver.RunFrames(120);
    // Half the tree's size from its corner on x and z gives its centre. It is projected only after
    // the 120 frames above, when the camera has come to rest.
    const float c = WorldScene::kTreeSize / 2;
    const Vector3 s = camera->WorldToScreenPoint({WorldScene::kTreeX + c, 0, WorldScene::kTreeZ + c});
    Input::MovePointer({s.x, s.y});
    driver.RunFrames(1);
    const auto* director = GameObject::Find("World")->GetComponent<WorldScene>();
    EXPECT_GT(director->highlighted(), 0);
    Input::MovePointer({700, 1270});  // off the table
    driver.RunFrames(1);
    EXPECT_EQ(director->highlighted(), 0);
}

TEST_F(WorldSceneTest, TheTestScenesButtonOpensTheWorldAndBackGoesBack) {
    app::TestScene::Register();
    SceneManager::LoadScene(app::TestScene::kName);
    driver.RunFrames(2);
    ASSERT_EQ(GameObject::Find("Pivot"), nullptr);
    finger::Tap(driver, finger::CentreOf(GameObject::Find("Canvas/world")->transform()));
    // Its pictures load in the background first: a slow build takes more frames.
    ASSERT_TRUE(driver.RunUntil([] { return GameObject::Find("Pivot") != nullptr; }, 600));
    finger::Tap(driver, finger::CentreOf(GameObject::Find("Canvas/back")->transform()));
    driver.RunFrames(2);
    EXPECT_EQ(GameObject::Find("Pivot"), nullptr);
    EXPECT_NE(GameObject::Find("Canvas/world"), nullptr);
}

TEST_F(WorldSceneTest, TheLanguageButtonStepsTheWorldsTextMeshSpriteAndItsOwnLabel) {
    using NxaUtils::I18n::LanguageCode;
    struct Case {
        LanguageCode lang;
        const char* sign;
        FontStyle style;
        int size;
        const char* sprite;
        const char* button;
    };
    // The device speaks English; each tap moves on one language.
    const Case cases[] = {
        {LanguageCode::EN, "Hello, player", FontStyle::Bold, 36, "icon_coin", "Language: English"},
        {LanguageCode::TW, "妳好，玩家", FontStyle::Normal, 43, "icon_gift", "語言：繁體中文"},
        {LanguageCode::ZH, "你好，玩家", FontStyle::Normal, 36, "icon_redpacket", "语言：简体中文"},
        {LanguageCode::EN, "Hello, player", FontStyle::Bold, 36, "icon_coin", "Language: English"},
    };
    const auto* sign = GameObject::Find("World/i18n-text-mesh")->GetComponent<TextMesh>();
    const auto* badge = GameObject::Find("World/i18n-sprite")->GetComponent<SpriteRenderer>();
    GameObject* button = GameObject::Find("Canvas/language/switch");
    ASSERT_NE(button, nullptr);
    const Text* label = button->GetComponentInChildren<Text>();
    // The first pass checks the starting language without a tap; the three taps after it go round
    // to English again. The components were fetched before the loop, so a switch has to update
    // them in place.
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(NxaUtils::I18n::ToString(c.lang));
        if (k > 0) finger::Tap(driver, finger::CentreOf(button->transform()));
        EXPECT_EQ(NxaUtils::I18n::I18N::Instance()->gameLang(), c.lang);
        EXPECT_EQ(sign->text, c.sign);
        EXPECT_EQ(sign->fontStyle, c.style);
        EXPECT_EQ(sign->fontSize, c.size) << "36 + 36 x 20 / 100 in traditional Chinese";
        // Stops the test here on an empty sprite, since the next line dereferences it.
        ASSERT_TRUE(badge->sprite);
        EXPECT_EQ(badge->sprite->name, c.sprite);
        EXPECT_EQ(label->text(), c.button);
    }
    EXPECT_EQ(store.Store().GetString(NxaUtils::I18n::I18N::GAME_LANG), "EN");
}

}  // namespace
