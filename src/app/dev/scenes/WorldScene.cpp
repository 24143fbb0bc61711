/*
 * Builds a table-top scene in code and keeps its samples moving. Build makes the director
 * component first, then hands it to WorldSceneBuilder, whose three steps create the objects and
 * store in the director's fields those that Update has to drive. Each frame Update advances one
 * clock, from which Samples derives its timed triggers, and TreeSample refills the quadtree and
 * recolours the bodies near the pointer's spot on the ground. The director keeps raw pointers to
 * these objects, the FPS text aside, so they have to live as long as it does.
 */
#include "app/dev/scenes/WorldScene.h"

#include <cmath>
#include <string>

#include "app/dev/scenes/WorldBody.h"
#include "app/dev/scenes/WorldI18NSample.h"
#include "app/scenes/GameScenePreload.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoadSteps.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/media/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectPlacement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/Light.h"
#include "engine/world/MeshFilter.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "engine/world/WorldRenderer.h"
#include "foundation/behaviours/Bhv3DShapeLayout.h"
#include "foundation/behaviours/BhvAngleClamp.h"
#include "foundation/behaviours/BhvBullet.h"
#include "foundation/behaviours/BhvCameraFollow.h"
#include "foundation/behaviours/BhvCircleLayout.h"
#include "foundation/behaviours/BhvHexLayout.h"
#include "foundation/behaviours/BhvLifeTime.h"
#include "foundation/behaviours/BhvLineLayout.h"
#include "foundation/behaviours/BhvMoveTo.h"
#include "foundation/behaviours/BhvPin.h"
#include "foundation/behaviours/BhvRotate.h"
#include "foundation/behaviours/BhvRotateAround.h"
#include "foundation/behaviours/BhvShake.h"
#include "foundation/behaviours/BhvSine.h"
#include "foundation/behaviours/BhvSpriteIndex.h"
#include "foundation/behaviours/BhvTextureIndex.h"
#include "foundation/behaviours/FPSWatcher.h"
#include "foundation/behaviours/MaterialSineColor.h"
#include "foundation/behaviours/PresetTween.h"
#include "foundation/behaviours/UVLooper.h"
#include "foundation/random/PlatformRandom.h"
#include "play/CameraSurround.h"
#include "ui/widgets/DragRaycastReceiver.h"
#include "ui/widgets/UIDragRaycast.h"

using namespace engine;
using namespace NxaUtils;

namespace {

constexpr Color kCream{1.0f, 0.965f, 0.894f, 1};
// Scrolled by a UV looper: drawn from its repeat copy.
constexpr const char* kBeltPicture = "atlas/img3";
constexpr Color kLit{1.0f, 0.85f, 0.3f, 1};
// The resting colour of the drifting bodies: TreeSample paints it back on each frame before it
// turns the near ones to kNear.
constexpr Color kBody{0.35f, 0.75f, 0.95f, 1};
constexpr Color kNear{1.0f, 0.35f, 0.3f, 1};

// Makes a new material on each call. Objects share one when the caller passes the same pointer to
// Shape several times, as the blocks do with `face`.
std::shared_ptr<Material> Paint(Color color, std::shared_ptr<const Texture> texture = nullptr) {
    auto m = std::make_shared<Material>();
    m->color = color;
    m->mainTexture = std::move(texture);
    return m;
}

// Gives an object its mesh and material and returns the renderer, so that callers can chain a
// sorting order or depth offset, or keep the reference to recolour the object later.
MeshRenderer& Shape(GameObject* go, std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material) {
    go->AddComponent<MeshFilter>().mesh = std::move(mesh);
    auto& r = go->AddComponent<MeshRenderer>();
    r.SetSharedMaterial(std::move(material));
    return r;
}

GameObject* Thing(const std::string& name, Transform* parent, Vector3 at, Vector3 scale = {1, 1, 1}) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition(at);
    go->transform().SetLocalScale(scale);
    return go;
}

// A missing atlas and a missing sprite end alike: one warning in the log and a null result, which
// callers pass on. SpriteMaterial turns that null into a plain coloured material.
std::shared_ptr<const Sprite> FromAtlas(const std::string& atlas, const std::string& name) {
    const auto a = Resources::Shared().LoadSpriteAtlas(atlas);
    auto s = a ? a->GetSprite(name) : nullptr;
    if (!s) Log::Warning("World scene: no sprite \"{}\" in \"{}\"", name, atlas);
    return s;
}

// A material showing one sprite of an atlas through the texture's scale and offset.
std::shared_ptr<Material> SpriteMaterial(const std::shared_ptr<const Sprite>& s, Color color = Color::white()) {
    auto m = Paint(color);
    if (!s || !s->texture || s->texture->width <= 0 || s->texture->height <= 0) return m;
    const float w = static_cast<float>(s->texture->width), h = static_cast<float>(s->texture->height);
    m->mainTexture = s->texture;
    // The sprite's rect counts y from the top of the texture while the offset counts from the
    // bottom, hence the `1 -`. For a 512x256 texture and a rect at (128, 64) of 64x32, the scale
    // is (0.125, 0.125) and the offset is (0.25, 1 - 96/256 = 0.625).
    m->mainTextureScale = {s->rect.width / w, s->rect.height / h};
    m->mainTextureOffset = {s->rect.x / w, 1 - (s->rect.y + s->rect.height) / h};
    return m;
}

TextMesh& Label(Transform* parent, Vector3 at, const std::string& text, float size = 0.6f) {
    GameObject* go = Thing("label", parent, at);
    auto& t = go->AddComponent<TextMesh>();
    t.text = text;
    t.fontSize = 36;
    t.characterSize = size;
    t.color = kCream;
    return t;
}

Text& AddText(RectTransform* r, std::string text, int size) {
    Text& t = r->gameObject().AddComponent<Text>();
    t.SetText(std::move(text));
    t.SetFontSize(size);
    t.SetColor(kCream);
    t.SetAlignment(TextAnchor::MiddleCenter);
    // These texts lie over buttons and item slots; as raycast targets they could take the pointer
    // from the control beneath.
    t.SetRaycastTarget(false);
    return t;
}

}  // namespace

// Builds the scene with access to the director's fields.
class WorldSceneBuilder {
public:
    static void Diorama(WorldScene& d, Transform* world);
    static void Samples(WorldScene& d, Transform* world);
    // Returns the tray's canvas.
    static Transform* Tray(WorldScene& d);
};

void WorldScene::Register() {
    SceneManager::RegisterScene(kName, &WorldScene::Build);
    // Its pictures are the game's: a background load decodes and uploads them, and the belt's
    // repeat copy, before its first frame, which would otherwise do it all at once.
    SceneManager::RegisterPreload(kName, [](SceneLoadSteps& steps) {
        GameScenePreload::ListPictures(steps);
        // Loads the picture through the same constant that Samples uses for the belt, so the copy
        // prepared here belongs to the texture drawn there. The two uses must stay in step.
        steps.AddInPieces([] {
            return WorldRenderer::Shared().PrepareRepeat(
                Renderer::Current(), Resources::Shared().LoadTexture(kBeltPicture), GameScenePreload::kUploadPixels);
        });
    });
}

void WorldScene::Build(Scene&) {
    GameObject* root = GameObject::Create("World");
    // The director has to exist before the builder steps below, which write into its fields.
    auto& director = root->AddComponent<WorldScene>();
    GameObject* sun = Thing("Light", &root->transform(), {0, 10, 0});
    sun->transform().SetLocalEulerAngles({50, -35, 0});
    sun->AddComponent<Light>();

    // The orbit pivot at the table's centre carries the main camera.
    GameObject* pivot = Thing("Pivot", nullptr, {0, 0, 0});
    // Height 12 and distance 13 go with the pitch of 42°: the view line meets the ground after 12
    // / tan 42° = 13.3 units, at z = 0.3, close to the pivot. Changing one of the three moves the
    // table off the middle of the view.
    GameObject* eye = Thing("Main Camera", &pivot->transform(), {0, 12, -13});
    eye->transform().SetLocalEulerAngles({42, 0, 0});
    eye->AddComponent<Camera>().fieldOfView = 52;
    auto& orbit = pivot->AddComponent<CameraSurround>();
    orbit.limitTop = 30;
    orbit.isUIBlock = true;

    WorldSceneBuilder::Diorama(director, &root->transform());
    WorldSceneBuilder::Samples(director, &root->transform());
    // Tray runs first, as an argument, and the canvas it returns is where the language button
    // goes.
    WorldI18NSample::Build(&root->transform(), WorldSceneBuilder::Tray(director));
}

void WorldSceneBuilder::Diorama(WorldScene& d, Transform* world) {
    // Everything stands on the table and the camera stays above it: the table draws first.
    Shape(Thing("table", world, {0, -0.2f, 0}, {10, 0.4f, 10}), Mesh::Cube(), Paint({0.55f, 0.36f, 0.22f, 1}))
        .sortingOrder = -1;
    // The two bits of k choose the corner: k % 2 the side in x, k / 2 the side in z. So k = 1
    // stands at (4.6, -4.6) and k = 2 at (-4.6, 4.6). The legs' order of -2 puts them before the
    // table's -1.
    for (int k = 0; k < 4; ++k) {
        const float x = k % 2 ? 4.6f : -4.6f, z = k / 2 ? 4.6f : -4.6f;
        Shape(Thing("leg", world, {x, -1.4f, z}, {0.5f, 1.0f, 0.5f}), Mesh::Cylinder(), Paint({0.45f, 0.28f, 0.17f, 1}))
            .sortingOrder = -2;
    }
    // Tile blocks: a face-coloured cube with its picture on top, receiving dragged items by tag.
    const char* tags[] = {"fruit", "animal", "", "fruit", "animal", ""};
    const auto face = Paint(kCream);
    for (int k = 0; k < 6; ++k) {
        // Three columns, two rows: k = 4 gives column 1 and row 1, so x = -2.4 + 2.4 = 0 and z =
        // 3.4 - 2 = 1.4.
        const float x = -2.4f + static_cast<float>(k % 3) * 2.4f, z = 3.4f - static_cast<float>(k / 3) * 2.0f;
        GameObject* block = Thing("block" + std::to_string(k), world, {x, 0.35f, z}, {1.5f, 0.7f, 1.5f});
        MeshRenderer& look = Shape(block, Mesh::Cube(), face);
        block->AddComponent<BoxCollider>();
        // In the block's own units the cube's top face is at 0.5, so 0.501 puts the picture a hair
        // above it; at the same height the two surfaces would compete in depth. The turn by 90°
        // lays the upright quad flat.
        GameObject* top = Thing("picture", &block->transform(), {0, 0.501f, 0}, {0.9f, 0.9f, 1});
        top->transform().SetLocalEulerAngles({90, 0, 0});
        // The picture shows what the tag says: fruit, an animal, or a thing any item may land on.
        const char* atlas = *tags[k] == 'f' ? "atlas/img1" : *tags[k] == 'a' ? "atlas/img2" : "atlas/img17";
        Shape(top, Mesh::Quad(), SpriteMaterial(FromAtlas(atlas, std::to_string(k * 3)))).depthOffset = 0.5f;
        auto& receiver = block->AddComponent<Nxa::DragRaycast::DragRaycastReceiver>();
        receiver.receiveTag = tags[k];
        // Both handlers hold a reference to the renderer on this same block, so the renderer must
        // not be removed while the receiver can still fire. The colour goes through material(),
        // not through the `face` pointer given to all six blocks.
        receiver.onRaycastHit.Connect([&look] { look.material().color = kLit; });
        receiver.onRaycastExit.Connect([&look] { look.material().color = kCream; });
        Label(world, {x, 1.3f, z - 0.2f}, *tags[k] ? tags[k] : "any", 1.3f);
    }
    // The quadtree's bodies drift over the front-left quarter.
    const Rect region{WorldScene::kTreeX, WorldScene::kTreeZ, WorldScene::kTreeSize, WorldScene::kTreeSize};
    const auto bodyPaint = Paint(kBody);
    for (int k = 0; k < 36; ++k) {
        const Vector3 at{PlatformRandom::Range(region.xMin(), region.xMax()), 0.15f,
                         PlatformRandom::Range(region.yMin(), region.yMax())};
        GameObject* go = Thing("body", world, at, {0.22f, 0.22f, 0.22f});
        // The renderer and the body of one object go into the two lists at the same index.
        // TreeSample finds a body's renderer by that index, so entries have to be added and
        // removed in pairs.
        d.bodyLooks_.push_back(&Shape(go, Mesh::Cube(), bodyPaint));
        auto& body = go->AddComponent<WorldBody>();
        body.region = region;
        // An angle in radians and a separate speed keep the pace independent of the direction: the
        // velocity's length is the speed drawn, between 0.4 and 1.2.
        const float a = PlatformRandom::Range(0.0f, 6.2831855f), speed = PlatformRandom::Range(0.4f, 1.2f);
        body.velocity = {std::cos(a) * speed, 0, std::sin(a) * speed};
        d.bodies_.push_back(&body);
    }
}

void WorldSceneBuilder::Samples(WorldScene& d, Transform* world) {
    const auto gold = Paint({0.96f, 0.76f, 0.27f, 1}), red = Paint({0.85f, 0.25f, 0.2f, 1});
    const auto green = Paint({0.3f, 0.75f, 0.4f, 1}), white = Paint(kCream);
    // Waves: a bobbing sphere, a colour-pulsing cube, a pendulum held within ±30°.
    GameObject* bob = Thing("sine", world, {1.0f, 0.6f, -1.0f}, {0.7f, 0.7f, 0.7f});
    Shape(bob, Mesh::Sphere(), gold);
    auto& sine = bob->AddComponent<BhvSine>();
    sine.movement = BhvSine::Movement::vertical;
    sine.period = 2;
    sine.SetMagnitude(0.35f);
    GameObject* pulse = Thing("sine-color", world, {2.4f, 0.4f, -1.0f}, {0.7f, 0.7f, 0.7f});
    Shape(pulse, Mesh::Cube(), white);
    pulse->AddComponent<MaterialSineColor>().period = 2;
    // The pendulum itself is an empty object at the top; the rod hangs 0.7 below it as a child.
    // Turning the parent therefore swings the rod about the upper point rather than about its own
    // middle.
    GameObject* pendulum = Thing("pendulum", world, {3.8f, 1.6f, -1.0f});
    Shape(Thing("rod", &pendulum->transform(), {0, -0.7f, 0}, {0.15f, 0.7f, 0.15f}), Mesh::Cylinder(), red);
    auto& swing = pendulum->AddComponent<BhvSine>();
    swing.movement = BhvSine::Movement::eulerZ;
    swing.period = 2.5f;
    swing.SetMagnitude(60);
    pendulum->AddComponent<BhvAngleClamp>().clampData = {{true, BhvAngleClamp::ClampAxis::Z, -30, 30}};

    // Motions: spinning, orbiting, shaking, moving to and fro with a pinned label and a follow camera.
    GameObject* spinner = Thing("rotate", world, {1.0f, 0.45f, -2.5f}, {0.8f, 0.8f, 0.8f});
    Shape(spinner, Mesh::Cube(), green);
    spinner->AddComponent<BhvRotate>().angle = {0, 90, 30};
    GameObject* moon = Thing("rotate-around", world, {3.3f, 0.4f, -2.5f}, {0.4f, 0.4f, 0.4f});
    Shape(moon, Mesh::Sphere(), white);
    auto& orbit = moon->AddComponent<BhvRotateAround>();
    orbit.pivot = &spinner->transform();
    orbit.rotateAxis = {0, 1, 0};
    orbit.speed = 120;
    GameObject* shaker = Thing("shake", world, {4.0f, 0.4f, -4.0f}, {0.8f, 0.8f, 0.8f});
    Shape(shaker, Mesh::Cube(), red);
    auto& shake = shaker->AddComponent<BhvShake>();
    shake.intensity = {0.12f, 0.05f, 0.12f};
    // Kept for Samples, which starts a shake every two seconds. Its null tests cover a field that
    // was never filled.
    d.shake_ = &shake;
    GameObject* mover = Thing("move-to", world, {0.5f, 0.3f, -4.0f}, {0.6f, 0.6f, 0.6f});
    // Replaces the even scale of 0.6 given two lines up. The marker for the label below depends on
    // the y value of 0.3.
    Shape(mover, Mesh::Cylinder(), gold).transform().SetLocalScale({0.5f, 0.3f, 0.5f});
    auto& move = mover->AddComponent<BhvMoveTo>();
    move.setSpeed(0, 2.5f, 2);
    move.isRotateToTarget = false;
    // No target is given here: Samples sees that the mover isn't running and sends it off.
    d.mover_ = &move;
    auto& tag = Label(world, {0, 0, 0}, "move", 1.0f);
    // The label follows an empty marker instead of being a child, so it doesn't take on the
    // mover's uneven scale. The marker's height of 3 is in the mover's units: 3 x 0.3 = 0.9 above
    // its centre.
    tag.gameObject().AddComponent<BhvPin>().Pin(&Thing("above", &mover->transform(), {0, 3, 0})->transform());
    tag.gameObject().transform().SetLocalEulerAngles({30, 0, 0});
    GameObject* chase = Thing("follow-camera", world, {0.5f, 2, -6});
    auto& small = chase->AddComponent<Camera>();
    small.depth = 1;
    // Fractions of the screen: the inset covers 0.6 to 0.96 across and 0.7 to 0.86 in height. With
    // depth 1 it draws after the main camera, over its picture.
    small.rect = {0.6f, 0.7f, 0.36f, 0.16f};
    small.fieldOfView = 50;
    small.clearBackground = true;
    auto& follow = chase->AddComponent<BhvCameraFollow>();
    // Start would follow with no offset; the offset here is wanted.
    follow.followAtStart = false;
    follow.defaultRotation = {32, 0, 0};
    // The pitch of 32° matches the offset: 2.6 up and 4.2 back make an angle of atan(2.6 / 4.2) =
    // 31.8°, so the mover sits near the middle of the inset. Change the offset and the rotation
    // together.
    follow.Follow(&mover->transform(), {0, 2.6f, -4.2f});

    // Shots that fly and sink, then end; a sphere that hides and is shown again.
    d.muzzle_ = &Thing("muzzle", world, {-4.5f, 1.2f, 1.6f})->transform();
    // Yaw 90 turns the muzzle towards +x, over the table, and pitch -25 tips it upwards. Each shot
    // copies this rotation.
    d.muzzle_->SetLocalEulerAngles({-25, 90, 0});
    d.blinker_ = Thing("life-time", world, {-1.0f, 0.35f, 1.5f}, {0.5f, 0.5f, 0.5f});
    Shape(d.blinker_, Mesh::Sphere(), red);
    auto& life = d.blinker_->AddComponent<BhvLifeTime>();
    life.lifeTimeMax = 1.2f;
    // Hiding keeps the object, so the director's pointer stays usable and Samples can show it
    // again. A mode that destroyed it would leave that pointer dangling.
    life.destoryMode = BhvLifeTime::DestoryMode::Hide;

    // Layouts: a turning ring, a row, a hexagonal board and a tower.
    GameObject* ring = Thing("circle-layout", world, {-2.5f, 0.25f, -0.2f});
    // The beads start at the ring's origin, and the layout gives them their places. Samples then
    // turns the ring through the layout's offset.
    for (int k = 0; k < 8; ++k)
        Shape(Thing("bead", &ring->transform(), {}, {0.25f, 0.25f, 0.25f}), Mesh::Sphere(), k % 2 ? gold : green);
    d.ring_ = &ring->AddComponent<BhvCircleLayout>();
    d.ring_->radius = 0.8f;
    GameObject* row = Thing("line-layout", world, {2.4f, 0.2f, 0.6f});
    for (int k = 0; k < 5; ++k) Shape(Thing("cell", &row->transform(), {}, {0.35f, 0.35f, 0.35f}), Mesh::Cube(), gold);
    auto& line = row->AddComponent<BhvLineLayout>();
    line.gridSize = 0.55f;
    line.SetCount(4);
    GameObject* hex = Thing("hex-layout", world, {-4.0f, 0.05f, 3.8f}, {0.35f, 0.35f, 0.35f});
    // The tiles are created before UpdateLayout runs, so that it finds them. The first one is
    // gold, which shows where the layout starts counting.
    for (int k = 0; k < 7; ++k)
        Shape(Thing("hex", &hex->transform(), {}, {1.2f, 0.1f, 1.2f}), Mesh::Cylinder(), k ? green : gold);
    auto& hexLayout = hex->AddComponent<BhvHexLayout>();
    hexLayout.width = 4;
    hexLayout.UpdateLayout();
    GameObject* tower = Thing("shape-layout", world, {4.0f, 0.15f, 3.6f}, {0.3f, 0.3f, 0.3f});
    for (int k = 0; k < 12; ++k) Shape(Thing("brick", &tower->transform(), {}), Mesh::Cube(), k % 2 ? red : white);
    auto& shape = tower->AddComponent<Bhv3DShapeLayout>();
    // The values are matched to the fields by position, so their order has to follow the struct's
    // declaration.
    shape.towerInfo = {5, 1.4f, 0, 1, 0.3f, 20, false};
    shape.UpdateLayout();

    // Pictures: a sprite flipbook, a slideshow of textures, a scrolling texture.
    GameObject* flip = Thing("sprite-index", world, {-1.0f, 1.0f, -1.6f}, {0.8f, 0.8f, 0.8f});
    flip->AddComponent<SpriteRenderer>();
    auto& flipbook = flip->AddComponent<BhvSpriteIndex>();
    // A sprite that isn't found is still pushed, as null, so the list keeps its six entries and
    // the `% 6` in Samples fits it.
    for (int k = 0; k < 6; ++k) flipbook.sprites.push_back(FromAtlas("atlas/img2", std::to_string(k)));
    flipbook.SetIndex(0);
    d.flipbook_ = &flipbook;
    GameObject* slide = Thing("texture-index", world, {-2.6f, 1.0f, -3.6f}, {1.4f, 1.4f, 1});
    Shape(slide, Mesh::Quad(), Paint(Color::white()));
    auto& slides = slide->AddComponent<BhvTextureIndex>();
    for (const char* bg : {"bg/bg1", "bg/bg2", "bg/bg3", "bg/bg4"})
        if (auto t = Resources::Shared().LoadTexture(bg)) slides.textures.push_back(t);
    slides.SetIndex(0);
    d.slides_ = &slides;
    // The table's top is at y = 0 (centre -0.2 plus half of 0.4), so the belt lies 0.01 above it,
    // turned flat like the block pictures.
    GameObject* belt = Thing("uv-looper", world, {-1.0f, 0.01f, -3.6f}, {1.6f, 1.2f, 1});
    belt->transform().SetLocalEulerAngles({90, 0, 0});
    Shape(belt, Mesh::Quad(), Paint(Color::white(), Resources::Shared().LoadTexture(kBeltPicture))).depthOffset = 0.3f;
    belt->AddComponent<UVLooper>().uvSpeed = {0.25f, 0};
}

// Builds the screen-space part: title, FPS line, back button and the three draggable items. The
// canvas is a root object of its own, not a child of "World", and its sizes are in units of the
// 720x1280 reference that the scaler adapts to the screen.
Transform* WorldSceneBuilder::Tray(WorldScene& d) {
    GameObject* root = GameObject::Create<RectTransform>("Canvas");
    root->AddComponent<Canvas>();
    auto& scaler = root->AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({720, 1280});
    Transform* canvas = &root->transform();
    Text& title =
        AddText(PlaceRect("title", canvas, {360, 1215}, {680, 70}), "世界场景 · 拖动旋转 · 滚轮缩放 · 中键复位", 30);
    // The title's tween is played from Samples, every 1.5 seconds.
    d.punch_ = &title.gameObject().AddComponent<PresetTween>();
    // Held through a Handle, unlike the raw pointers, so Samples asks it for the text each frame
    // and skips the update when it gets null.
    d.fps_ = &AddText(PlaceRect("fps", canvas, {110, 1160}, {200, 40}), "FPS", 24);

    auto& back = PlaceRect("back", canvas, {640, 1160}, {120, 56})->gameObject();
    auto& backImage = back.AddComponent<Image>();
    backImage.SetSprite(FromAtlas("atlas/ui", "button_red"));
    backImage.SetType(Image::Type::Sliced);
    AddText(CentreRect("label", &back.transform(), {0, 0}, {110, 50}), "返回", 28);
    back.AddComponent<Button>().onClick().AddListener([] { SceneManager::LoadScene("Test"); });

    RectTransform* tray = PlaceRect("tray", canvas, {360, 105}, {680, 190});
    auto& trayImage = tray->gameObject().AddComponent<Image>();
    trayImage.SetSprite(FromAtlas("atlas/ui", "panel"));
    trayImage.SetType(Image::Type::Sliced);
    struct Item {
        const char* atlas;
        const char* picture;
        std::vector<std::string> tags;
        const char* caption;
    };
    const Item items[] = {{"atlas/img1", "0", {"fruit"}, "fruit"},
                          {"atlas/img2", "4", {"animal"}, "animal"},
                          {"atlas/img17", "1", {"fruit", "animal"}, "both"}};
    for (int k = 0; k < 3; ++k) {
        // Slots are spaced 220 apart from 120: x = 120, 340 and 560, which is even about the
        // middle of the 680-wide tray.
        RectTransform* slot =
            PlaceRect(std::string("item") + std::to_string(k), tray, {120.0f + k * 220, 118}, {110, 110});
        auto& frame = slot->gameObject().AddComponent<Image>();
        frame.SetSprite(FromAtlas("atlas/tile", "face"));
        RectTransform* icon = CentreRect("icon", slot, {0, 0}, {84, 84});
        icon->gameObject().AddComponent<Image>().SetSprite(FromAtlas(items[k].atlas, items[k].picture));
        // The icon under the finger is UI: the orbit camera leaves a dragged item's gesture alone.
        auto& drag = slot->gameObject().AddComponent<Nxa::DragRaycast::UIDragRaycast>();
        drag.mIcon = &icon->gameObject();
        // These are the tags that the blocks' receiveTag is compared with. The third item carries
        // two, so it suits both the fruit and the animal blocks.
        drag.emitTags = items[k].tags;
        AddText(PlaceRect("caption", tray, {120.0f + k * 220, 34}, {200, 34}), items[k].caption, 24)
            .SetColor({0.36f, 0.17f, 0.06f, 1});
    }
    // Supplies FPSWatcher::f_Fps, the static value that Samples prints.
    root->AddComponent<FPSWatcher>();
    return canvas;
}

void WorldScene::Update() {
    // The clock moves first, because Samples subtracts this frame's deltaTime from it to get the
    // previous frame's time.
    clock_ += Time::deltaTime();
    Samples();
    TreeSample();
}

void WorldScene::Samples() {
    const float t = clock_;
    // True in the one frame in which the clock passes a multiple of the period. With period 2 and
    // steps of 0.016, t = 2.01 gives floor(1.005) = 1 against floor(0.997) = 0, so it fires; a
    // frame later both sides are 1. A long frame that passes several multiples still fires once.
    const auto every = [t](float period) {
        return std::floor(t / period) != std::floor((t - Time::deltaTime()) / period);
    };
    if (shake_ && every(2.0f)) shake_->Shake(0.6f, 1);
    if (punch_ && every(1.5f)) punch_->RunTween();
    if (flipbook_ && every(0.5f)) flipbook_->SetIndex((flipbook_->index() + 1) % 6);
    if (slides_ && every(1.0f)) slides_->SetIndex((slides_->index() + 1) % 4);
    // Set from the clock, not added to, so uneven frames cause no drift.
    if (ring_) ring_->offset = t * 40;
    // The check runs here because a hidden object doesn't update itself. Hidden at about 1.2
    // seconds, the sphere comes back at 1.6, the next multiple of 0.8.
    if (blinker_ && !blinker_->activeSelf() && every(0.8f)) blinker_->SetActive(true);
    if (mover_ && !mover_->isRunning()) {
        // Flipping before the move makes the first trip go out to x = 2.5, since the flag starts
        // false and the mover stands at 0.5. Each arrival then sends it the other way.
        moverOut_ = !moverOut_;
        mover_->setSpeed(0, 2.5f, 2);
        mover_->MoveTo(moverOut_ ? Vector3{2.5f, 0.3f, -4.0f} : Vector3{0.5f, 0.3f, -4.0f});
    }
    if (muzzle_ && t >= nextShot_) {
        // Counted from the present time, so a long frame leads to one shot and no burst to catch
        // up. As a shot lives 1.6 seconds, about four are in the air at once.
        nextShot_ = t + 0.5f;
        // The shot becomes the muzzle's sibling and copies its world position and rotation, so
        // moving the muzzle later doesn't drag along shots already fired.
        GameObject* shot = GameObject::Create("bullet", muzzle_->parent());
        shot->transform().SetPosition(muzzle_->position());
        shot->transform().SetRotation(muzzle_->rotation());
        shot->transform().SetLocalScale({0.18f, 0.18f, 0.18f});
        // Made once, at the first shot, and shared by all later ones, which saves a new material
        // every half second.
        static const auto paint = [] {
            auto m = std::make_shared<Material>();
            m->color = {1, 0.55f, 0.2f, 1};
            return m;
        }();
        shot->AddComponent<MeshFilter>().mesh = Mesh::Cube();
        shot->AddComponent<MeshRenderer>().SetSharedMaterial(paint);
        auto& bullet = shot->AddComponent<BhvBullet>();
        bullet.speed = 2.5f;
        bullet.gravity = 0.8f;
        shot->AddComponent<BhvLifeTime>().lifeTimeMax = 1.6f;
    }
    if (Text* fps = fps_.get()) {
        // Adding 0.5 before the cast rounds to the nearest whole number: 59.6 shows as 60, not 59.
        const std::string shown = "FPS " + std::to_string(static_cast<int>(FPSWatcher::f_Fps + 0.5f));
        if (fps->text() != shown) fps->SetText(shown);  // a new picture only when the number changes
    }
}

void WorldScene::TreeSample() {
    // The bodies have moved since the last frame, so the tree is emptied and filled again rather
    // than updated in place.
    tree_.Clear();
    for (WorldBody* b : bodies_) tree_.AddBody(b);
    tree_.DrawGizmos();
    // Resetting the colours and the count ahead of the early returns below clears the last
    // highlights even when there is no camera or the pointer's ray misses the ground.
    for (MeshRenderer* r : bodyLooks_) r->material().color = kBody;
    highlighted_ = 0;
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Vector2 p = Input::PointerPosition();
    const Ray ray = camera->ScreenPointToRay({p.x, p.y, 0});
    // A ray that is level or points upwards doesn't meet the ground in front of the camera, and
    // the division below would give a huge or negative distance.
    if (ray.direction.y >= -1e-4f) return;
    // Solves origin.y + s * direction.y = 0 for the plane y = 0. From height 12 with direction.y =
    // -0.6 the distance is 12 / 0.6 = 20.
    const Vector3 ground = ray.GetPoint(-ray.origin.y / ray.direction.y);
    for (auto* body : tree_.GetBodies(ground, 0.5f)) {
        // The cast holds because WorldBody objects alone are added to this tree, in the loop
        // above. Another kind of body would need a check here.
        auto* b = static_cast<WorldBody*>(body);
        // The tree returns bodies without their index, so the list is searched for the place that
        // also leads to the renderer. With 36 bodies this costs little.
        for (size_t k = 0; k < bodies_.size(); ++k)
            if (bodies_[k] == b) bodyLooks_[k]->material().color = kNear;
        ++highlighted_;
    }
}
