// Picture switchers, the colour wave, the emphasis tween and the frame-rate meter.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "engine/platform/FrameRate.h"
#include "engine/ui/Image.h"
#include "engine/world/MeshFilter.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/behaviours/BhvSpriteIndex.h"
#include "foundation/behaviours/BhvTextureIndex.h"
#include "foundation/behaviours/FPSWatcher.h"
#include "foundation/behaviours/MaterialSineColor.h"
#include "foundation/behaviours/PresetTween.h"
#include "foundation/behaviours/UVLooper.h"

namespace NxaUtils {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The name is what tests use to tell which picture is shown; the 4 x 4 size only gives a sprite
// something to cover.
std::shared_ptr<engine::Texture> Named(const char* name) {
    auto t = std::make_shared<engine::Texture>();
    t->name = name;
    t->width = t->height = 4;
    return t;
}

class PictureTest : public ::testing::Test {
protected:
    PictureTest() { engine::Engine::Reset(); }
    ~PictureTest() override { engine::Engine::Reset(); }
    // Gives the object a quad drawn with the given material. The same pointer may be passed for
    // several objects, which then share one material.
    engine::MeshRenderer& Meshed(GameObject* go, std::shared_ptr<engine::Material> m) {
        go->AddComponent<engine::MeshFilter>().mesh = engine::Mesh::Quad();
        auto& r = go->AddComponent<engine::MeshRenderer>();
        r.SetSharedMaterial(std::move(m));
        return r;
    }
    engine::FixedStepDriver driver{1.0f / 64.0f};
};

TEST_F(PictureTest, SpriteIndexClampsAndShowsOnceAwake) {
    GameObject* go = GameObject::Create("flipbook");
    auto& renderer = go->AddComponent<engine::SpriteRenderer>();
    auto& book = go->AddComponent<BhvSpriteIndex>();
    for (const char* n : {"a", "b", "c"}) book.sprites.push_back(engine::Sprite::Whole(Named(n), n));
    struct Case {
        int set, index;
        const char* shown;
    };
    // Three sprites allow indices 0 to 2, so 7 becomes 2 and -3 becomes 0. No frame runs in
    // between: SetIndex changes the picture itself.
    const Case cases[] = {{1, 1, "b"}, {7, 2, "c"}, {-3, 0, "a"}, {2, 2, "c"}};
    for (const Case& c : cases) {
        book.SetIndex(c.set);
        EXPECT_EQ(book.index(), c.index);
        ASSERT_NE(renderer.sprite, nullptr);
        EXPECT_EQ(renderer.sprite->name, c.shown);
    }
    // An empty list leaves index 0 and the picture alone.
    book.sprites.clear();
    book.SetIndex(4);
    EXPECT_EQ(book.index(), 0);
    EXPECT_EQ(renderer.sprite->name, "c");
}

TEST_F(PictureTest, TextureIndexChangesTheSharedMaterialOfEveryUser) {
    auto shared = std::make_shared<engine::Material>();
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Meshed(a, shared);
    Meshed(b, shared);
    auto& slides = a->AddComponent<BhvTextureIndex>();
    slides.textures = {Named("one"), Named("two")};
    // Two textures, so 5 is clamped to 1 and -1 to 0.
    const int sets[] = {1, 5, -1};
    const char* shown[] = {"two", "two", "one"};
    for (int k = 0; k < 3; ++k) {
        slides.SetIndex(sets[k]);
        // Read through the other object, which has no switcher. It changes only because the shared
        // material itself was changed.
        EXPECT_EQ(b->GetComponent<engine::MeshRenderer>()->sharedMaterial()->mainTexture->name, shown[k]);
    }
}

TEST_F(PictureTest, UVLooperScrollsThisRenderersOwnMaterial) {
    auto shared = std::make_shared<engine::Material>();
    GameObject* a = GameObject::Create("belt");
    GameObject* b = GameObject::Create("other");
    auto& belt = Meshed(a, shared);
    Meshed(b, shared);
    a->AddComponent<UVLooper>().uvSpeed = {0.25f, -0.5f};
    // 64 frames make one second, so the offsets equal the speeds, with y wrapped from -0.5 to 0.5.
    driver.RunFrames(64);
    EXPECT_NEAR(belt.material().mainTextureOffset.x, 0.25f, 1e-4f);
    EXPECT_NEAR(belt.material().mainTextureOffset.y, 0.5f, 1e-4f);  // -0.5 is the same on a repeating texture
    // The scroll must stay in this renderer's own material; the one shared with the other object
    // is left as it was.
    EXPECT_EQ(shared->mainTextureOffset, Vector2::zero());
    EXPECT_TRUE(belt.hasOwnMaterial());
}

TEST_F(PictureTest, MaterialSineColorBlendsFromCurrentToTarget) {
    GameObject* go = GameObject::Create("pulse");
    auto& r = Meshed(go, std::make_shared<engine::Material>());
    auto& wave = go->AddComponent<MaterialSineColor>();
    wave.wave = SineBase::Wave::sawtooth;  // -1 at phase 0 rising to 1: the blend runs 0 .. 1
    wave.period = 4;
    wave.currentColor = Color::white();
    wave.targetColor = Color::red();
    driver.RunFrames(1);
    // Start-up: current colour, no random phase.
    EXPECT_FLOAT_EQ(wave.periodOffset, -2);
    // With the earlier frame this makes 128, or 2 s. White to red keeps red at 1 and takes green
    // from 1 to 0, so green is 1 - blend: 0.5 here and 0.25 at 3 s.
    driver.RunFrames(127);  // 2 s: half a period, blend 0.5
    EXPECT_NEAR(r.material().color.g, 0.5f, 0.01f);
    EXPECT_NEAR(r.material().color.r, 1, 1e-4f);
    driver.RunFrames(64);  // 3 s: blend 0.75
    EXPECT_NEAR(r.material().color.g, 0.25f, 0.01f);
}

TEST_F(PictureTest, PresetTweenPunchesOnceAtATimeAndRestoresTheScale) {
    GameObject* go = GameObject::Create("title");
    // A scale other than 1 shows that the tween returns to the object's own scale and not to a
    // fixed one.
    go->transform().SetLocalScale({2, 2, 2});
    auto& punch = go->AddComponent<PresetTween>();
    punch.RunTween();
    // The flag is up as soon as the call returns, before any frame.
    EXPECT_TRUE(punch.isTween);
    driver.RunFrames(5);
    EXPECT_NE(go->transform().localScale(), (Vector3{2, 2, 2}));
    punch.RunTween();  // ignored while running
    // Together with the 5 frames before, 35 frames or about 0.55 s, enough for the punch to end.
    // The second call must neither prolong it nor change the scale it returns to.
    driver.RunFrames(30);
    EXPECT_FALSE(punch.isTween);
    EXPECT_NEAR(go->transform().localScale().x, 2, 1e-4f);
    // A fade needs a graphic: the alpha dips to 1 - power and comes back.
    GameObject* label = GameObject::Create("label");
    auto& image = label->AddComponent<engine::Image>();
    auto& fade = label->AddComponent<PresetTween>();
    fade.type = PresetTween::TweenType::FadeInOut;
    fade.power = 0.6f;
    fade.RunTween();
    // The dip comes somewhere in the middle of the run, so the lowest alpha is gathered frame by
    // frame. Sampling can miss the exact bottom of 1 - 0.6 = 0.4, hence the wider tolerance.
    float lowest = 1;
    for (int k = 0; k < 30; ++k) {
        driver.RunFrames(1);
        lowest = std::min(lowest, image.color().a);
    }
    EXPECT_NEAR(lowest, 0.4f, 0.02f);
    EXPECT_NEAR(image.color().a, 1, 1e-4f);
    EXPECT_FALSE(fade.isTween);
}

TEST_F(PictureTest, FPSWatcherMeasuresTheFrameRateAndAsksForItsTarget) {
    // Cleared first, so that the 30 found later can only have come from the meter.
    engine::FrameRate::SetTarget(0);
    GameObject* go = GameObject::Create("meter");
    auto& meter = go->AddComponent<FPSWatcher>();
    // A flag, despite its name: it makes the meter ask for targetFrameRate.
    meter.SetTargetFrameRate = true;
    meter.targetFrameRate = 30;
    driver.RunFrames(64);
    EXPECT_EQ(engine::FrameRate::target(), 30);
    // The driver keeps its 1/64 s steps whatever target is asked for, so the measured rate is 64
    // and not 30.
    EXPECT_NEAR(FPSWatcher::f_Fps, 64, 0.5f);
}

}  // namespace
}  // namespace NxaUtils
