/*
 * Builds a hand-made test scene in code and gives it a little behaviour. Register ties the scene
 * name to Build, which lays out the canvas in 720 x 1280 units and puts one TestScene component on
 * its root. Build hands that component the tile to bob, the button and the counter text, and those
 * pointers are all that Start and OnButton work with later. Start adds the music and the endless
 * bob, and Update drives the tweens of both. The music source lives on the root too, so OnButton
 * finds it there for the click sound.
 */
#include "app/dev/TestScene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/media/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectPlacement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {

using namespace engine;

namespace {

constexpr Color kCream{1.0f, 0.965f, 0.894f, 1};
constexpr Color kGold{0.965f, 0.761f, 0.267f, 1};
constexpr Color kBrown{0.361f, 0.165f, 0.063f, 1};

// Adds the image to the rect's own object and returns it, so callers can chain a slice type or
// switch off raycasts. The sprite may be null, since FromAtlas hands back null when it finds
// nothing.
Image& AddImage(RectTransform* r, std::shared_ptr<const Sprite> sprite, Color color = Color::white()) {
    Image& img = r->gameObject().AddComponent<Image>();
    img.SetSprite(std::move(sprite));
    img.SetColor(color);
    return img;
}

// Labels give up raycasts here, so a label on top of a button does not take the press meant for
// the button under it.
Text& AddText(RectTransform* r, std::string text, int size, Color color, TextAnchor align = TextAnchor::MiddleCenter) {
    Text& t = r->gameObject().AddComponent<Text>();
    t.SetText(std::move(text));
    t.SetFontSize(size);
    t.SetColor(color);
    t.SetAlignment(align);
    t.SetRaycastTarget(false);
    return t;
}

// A missing atlas and a missing sprite end the same way: one warning in the log and a null result.
// The scene still gets built, so a lost picture shows up in the log rather than stopping the test.
std::shared_ptr<const Sprite> FromAtlas(const std::string& atlas, const std::string& name) {
    const auto a = Resources::Shared().LoadSpriteAtlas(atlas);
    auto s = a ? a->GetSprite(name) : nullptr;
    if (!s) Log::Warning("Test scene: no sprite \"{}\" in \"{}\"", name, atlas);
    return s;
}

// The frame measures 114 x 123 against the tile's 96 x 105, 18 units more each way, so it stands
// out around the face. It is created before the picture, which makes it the earlier sibling of the
// two. Only the picture drops its raycast target.
RectTransform* Tile(Transform* board, Vector2 at, const std::shared_ptr<const Sprite>& picture, bool selected) {
    RectTransform* tile = PlaceRect("tile", board, at, {96, 105});
    if (selected) AddImage(CentreRect("select", tile, {0, 0}, {114, 123}), FromAtlas("atlas/tile", "select"));
    AddImage(tile, FromAtlas("atlas/tile", "face"));
    AddImage(CentreRect("picture", tile, {0, 4}, {78, 78}), picture).SetRaycastTarget(false);
    return tile;
}

}  // namespace

void TestScene::Register() { SceneManager::RegisterScene(kName, &TestScene::Build); }

// Every position and size below is in the scaler's reference units, 720 wide and 1280 high,
// whatever the real screen measures.
void TestScene::Build(Scene&) {
    GameObject* root = GameObject::Create<RectTransform>("Canvas");
    root->AddComponent<Canvas>();
    auto& scaler = root->AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({720, 1280});
    Transform* canvas = &root->transform();
    // The component goes on the root early because the board loop and the button code below store
    // pointers in it. They must be in place before Start runs, as Start looks at bobbing_ just
    // once.
    auto& director = root->AddComponent<TestScene>();

    // The plain white sprite is the fallback: it stays if the background texture cannot be loaded.
    auto bg = FromAtlas("atlas/ui", "white");
    if (auto tex = Resources::Shared().LoadTexture("bg/bg1")) bg = Sprite::Whole(tex, "bg1");
    AddImage(PlaceRect("bg", canvas, {360, 640}, {720, 1280}), bg).SetRaycastTarget(false);

    AddImage(PlaceRect("ribbon", canvas, {360, 1170}, {560, 120}), FromAtlas("atlas/ui", "ribbon"))
        .SetType(Image::Type::Sliced);
    Text& title = AddText(PlaceRect("title", canvas, {360, 1180}, {520, 80}), "连连看 · 测试场景", 48, kCream);
    title.SetFontStyle(FontStyle::Bold);
    AddText(PlaceRect("purse", canvas, {360, 1060}, {680, 60}),
            "红包 🧧 <color=#F6C244><b>×3</b></color>   金币 🪙 <size=40><color=#FFE9A6>1200</color></size>",
            34, kCream);

    // A panel with a 6 x 5 board of two skins.
    AddImage(PlaceRect("panel", canvas, {360, 640}, {680, 680}), FromAtlas("atlas/ui", "panel"))
        .SetType(Image::Type::Sliced);
    RectTransform* board = PlaceRect("board", canvas, {360, 640}, {640, 600});
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 6; ++col) {
            // Thirty cells share 28 picture numbers, so the last two wrap: row 4, column 4 gives
            // 28 % 28 = 0 and column 5 gives 1. The skin changes at row 3, which starts with
            // number 18 of the second atlas.
            const int id = (row * 6 + col) % 28;
            const std::string skin = row < 3 ? "atlas/img1" : "atlas/img2";
            // Columns are 106 apart for tiles 96 wide and rows 118 apart for tiles 105 high,
            // leaving gaps of 10 and 13. The final argument marks a single tile as selected, the
            // same one that gets the sparkles below.
            RectTransform* t = Tile(board, {55.0f + col * 106, 65.0f + row * 118}, FromAtlas(skin, std::to_string(id)),
                                    row == 2 && col == 2);
            // Only remembered here; the tween is made in Start, once the tile has its final
            // resting position.
            if (row == 4 && col == 3) director.bobbing_ = t;
            if (row == 2 && col == 2) {
                // Sparkles around the selected tile.
                GameObject& effect = CentreRect("sparkle", t, {0, 0}, {10, 10})->gameObject();
                effect.AddComponent<ParticleSystem>().loop = true;
                auto& sparkle = effect.AddComponent<ParticleRenderer>();
                sparkle.sprite = FromAtlas("atlas/ui", "particle_star");
                sparkle.rate = 14;
                sparkle.burst = 8;
                sparkle.speedMin = 40, sparkle.speedMax = 110;
                sparkle.gravity = {0, -60};
                sparkle.startSize = 26, sparkle.endSize = 10;
                sparkle.startColor = {1, 0.95f, 0.6f, 1};
                // Same hue family as the start colour but with zero alpha, so a star fades out
                // while it shrinks from 26 to 10.
                sparkle.endColor = {1, 0.8f, 0.3f, 0};
            }
        }
    }

    // A tilted nine-slice tag: its pieces must meet without gaps when turned.
    RectTransform* tag = PlaceRect("tag", canvas, {590, 985}, {230, 84});
    AddImage(tag, FromAtlas("atlas/ui", "button_red")).SetType(Image::Type::Sliced);
    // The label below is a child of the tag, so it tilts along with it.
    tag->SetLocalEulerAngles({0, 0, -12});
    AddText(CentreRect("label", tag, {0, 4}, {210, 64}), "新关卡", 34, kCream);

    RectTransform* icons = PlaceRect("icons", canvas, {360, 265}, {600, 90});
    const char* names[] = {"icon_coin", "icon_star", "icon_redpacket", "icon_hammer", "icon_shuffle", "icon_settings"};
    // Six icons 100 apart run from -250 to 250, which keeps the row symmetric about its centre.
    for (int i = 0; i < 6; ++i)
        AddImage(CentreRect(names[i], icons, {-250.0f + i * 100, 0}, {84, 84}), FromAtlas("atlas/ui", names[i]));

    RectTransform* button = PlaceRect("button", canvas, {360, 100}, {340, 110});
    AddImage(button, FromAtlas("atlas/ui", "button_red")).SetType(Image::Type::Sliced);
    AddText(CentreRect("label", button, {0, 6}, {320, 90}), "开始游戏", 40, kCream);
    // The listener keeps a plain reference to the component on the canvas root, so the button must
    // not outlive that root. It sits below the root, which ties the two together.
    button->gameObject().AddComponent<Button>().onClick().AddListener([&director] { director.OnButton(); });
    director.button_ = button;
    director.counter_ = &AddText(PlaceRect("counter", canvas, {360, 192}, {400, 40}), "点击次数：0", 26, kGold);

    // To the 3-D world scene.
    RectTransform* world = PlaceRect("world", canvas, {70, 1240}, {110, 56});
    AddImage(world, FromAtlas("atlas/ui", "button_blue")).SetType(Image::Type::Sliced);
    AddText(CentreRect("label", world, {0, 2}, {100, 48}), "3D", 30, kCream);
    world->gameObject().AddComponent<Button>().onClick().AddListener([] { SceneManager::LoadSceneAsync("World"); });

    // To the widget gallery.
    RectTransform* gallery = PlaceRect("gallery", canvas, {95, 100}, {150, 90});
    AddImage(gallery, FromAtlas("atlas/ui", "button_gold")).SetType(Image::Type::Sliced);
    AddText(CentreRect("label", gallery, {0, 4}, {140, 70}), "组件陈列", 28, kBrown);
    gallery->gameObject().AddComponent<Button>().onClick().AddListener([] { SceneManager::LoadSceneAsync("Gallery"); });
}

// The source added here is the one OnButton looks up, so music and click sound share it.
void TestScene::Start() {
    auto& music = gameObject().AddComponent<AudioSource>();
    music.SetClip(Resources::Shared().LoadAudioClip("audio/bgm/bgm1"));
    music.SetLoop(true);
    music.SetVolume(0.6f);
    music.Play();
    if (bobbing_) {
        Transform* t = bobbing_;
        // The rest position is read once and the target is 16 units above it. With 0.6 seconds a
        // leg and a yoyo loop, the tile is back at rest every 1.2 seconds. The lambdas capture the
        // transform pointer, not this component.
        const Vector3 start = t->localPosition();
        tweens_
            .To<Vector3>(
                {t, {}}, [t] { return t->localPosition(); }, [t](const Vector3& p) { t->SetLocalPosition(p); },
                start + Vector3{0, 16, 0}, 0.6f)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
}

// The manager belongs to this component and moves only when stepped here; without this call both
// the bob and the button's pop would freeze.
void TestScene::Update() { tweens_.Update(Time::deltaTime()); }

void TestScene::OnButton() {
    ++clicks_;
    if (auto* source = GetComponent<AudioSource>())
        source->PlayOneShot(Resources::Shared().LoadAudioClip("audio/se/click"));
    // The whole label is rebuilt, so its prefix has to match the one Build gives the counter for
    // zero clicks.
    if (counter_) counter_->SetText("点击次数：" + std::to_string(clicks_));
    if (Transform* b = button_) {
        // The scale is set outright, not multiplied, so quick repeated clicks start again from
        // 1.12 instead of growing the button. The tween then brings it back to exactly 1.
        b->SetLocalScale({1.12f, 1.12f, 1});
        tweens_
            .To<Vector3>(
                {b, {}}, [b] { return b->localScale(); }, [b](const Vector3& s) { b->SetLocalScale(s); },
                Vector3{1, 1, 1}, 0.3f)
            .SetEase(Ease::OutBack);
    }
}

}  // namespace app
