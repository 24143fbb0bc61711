#include "app/templates/BoardTemplates.h"

#include <memory>
#include <string>

#include "app/templates/HammerSwing.h"
#include "engine/animation/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/media/Renderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "play/AnimationHammer.h"
#include "play/BoardManager.h"
#include "play/Chess.h"
#include "play/PathDrawer.h"
#include "play/SpritePackageCfg.h"
#include "ui/widgets/UIFrameIndex.h"

using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;

namespace {

// The tile's top face is square; its front side hangs below it by this share of the width (the
// face picture is 128 x 140), over the row beneath, which is drawn later and covers it.
constexpr float kSide = 12.0f / 128.0f;
// The highlight and the shadow reach past the face by these shares (their pictures are 152 x 164
// and 144 x 156 around it).
constexpr float kGlow = 12.0f / 128.0f;
constexpr float kShadow = 8.0f / 128.0f;

std::shared_ptr<const engine::Sprite> Sprite(const char* atlas, const char* name) {
    const auto loaded = engine::Resources::Shared().LoadSpriteAtlas(std::string("atlas/") + atlas);
    return loaded ? loaded->GetSprite(name) : nullptr;
}

GameObject* Ui(const std::string& name, Transform* parent) { return GameObject::Create<RectTransform>(name, parent); }

RectTransform& RectOf(GameObject* object) { return *RectTransform::Of(&object->transform()); }

// Spanning a share of the parent's rectangle, from anchor `min` to `max`.
GameObject* Span(const std::string& name, Transform* parent, Vector2 min, Vector2 max) {
    GameObject* object = Ui(name, parent);
    RectTransform& r = RectOf(object);
    r.SetAnchors(min, max);
    r.SetSizeDelta(Vector2::zero());
    r.SetAnchoredPosition(Vector2::zero());
    return object;
}

GameObject* Fill(const std::string& name, Transform* parent) { return Span(name, parent, {0, 0}, {1, 1}); }

// A fixed size around a point of the parent's rectangle.
GameObject* Box(const std::string& name, Transform* parent, Vector2 size, Vector2 anchor = {0.5f, 0.5f},
                Vector2 position = Vector2::zero()) {
    GameObject* object = Ui(name, parent);
    RectTransform& r = RectOf(object);
    r.SetAnchors(anchor, anchor);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(position);
    return object;
}

// A picture that lets taps through to what lies under it.
Image& Picture(GameObject* object, std::shared_ptr<const engine::Sprite> sprite) {
    Image& image = object->AddComponent<Image>();
    image.SetSprite(std::move(sprite));
    image.SetRaycastTarget(false);
    return image;
}

engine::ParticleSystem& Effect(GameObject* object, float duration, float lifetime) {
    auto& particles = object->AddComponent<engine::ParticleSystem>();
    particles.playOnAwake = false;
    particles.loop = false;
    particles.duration = duration;
    particles.startLifetime = lifetime;
    return particles;
}

}  // namespace

Image& BoardTemplates::MakeBackground(Transform* parent) {
    GameObject* bg = Fill("bgImage", parent);
    Image& image = Picture(bg, nullptr);
    image.SetPreserveAspect(false);
    return image;
}

BoardManager& BoardTemplates::MakeBoard(Transform* parent, Image* background) {
    // Under the top bar and the HUD, down to the bottom reserve, however tall the screen: the
    // cells are sized to what the board gets when a level starts.
    constexpr float kAbove = kTopBarHeight + kHudHeight;
    GameObject* boardObject = Span("Board", parent, {0.5f, 0}, {0.5f, 1});
    RectOf(boardObject).SetSizeDelta({kBoardWidth, -(kAbove + kBottomReserve)});
    RectOf(boardObject).SetAnchoredPosition({0, (kBottomReserve - kAbove) / 2});
    Transform& board = boardObject->transform();

    GameObject* root = Fill("boardRoot", &board);

    GameObject* drawerObject = Span("PathDrawer", &board, {0.5f, 0}, {0.5f, 1});
    RectOf(drawerObject).SetSizeDelta({kDrawerWidth, 0});
    auto& drawer = drawerObject->AddComponent<PathDrawer>();
    drawer.lineTemplate = PathLine();
    drawer.dotTemplate = PathDot();
    drawer.hammerTemplate = Hammer();

    // Clear, but a raycast target over the tiles: while shown, no tap reaches them.
    GameObject* blocker = Fill("blockedMask", &board);
    blocker->AddComponent<Image>().SetColor(engine::Color{0, 0, 0, 0});

    GameObject* bubble = Box("bubbleRedpacket", &board, {150, 150}, {1, 1}, {-90, -80});
    GameObject* bubbleButton = Fill("Button", &bubble->transform());
    Image& bubbleImage = bubbleButton->AddComponent<Image>();
    bubbleImage.SetSprite(Sprite("ui", "icon_redpacket"));
    bubbleImage.SetPreserveAspect(true);
    bubbleButton->AddComponent<engine::Button>().SetTargetGraphic(&bubbleImage);

    GameObject* particles = Fill("particlesRoot", &board);
    Effect(Box("fireworkLeft", &particles->transform(), {10, 10}, {0.2f, 0.7f}), 1.2f, 1.0f);
    Effect(Box("fireworkRight", &particles->transform(), {10, 10}, {0.8f, 0.7f}), 1.2f, 1.0f);
    Effect(Box("confetti", &particles->transform(), {10, 10}, {0.5f, 1.0f}), 1.8f, 1.5f);

    auto& manager = boardObject->AddComponent<BoardManager>();
    manager.tileTemplate = ChessTile();
    manager.boardRoot = &root->transform();
    manager.particlesRoot = &particles->transform();
    manager.blockedMask = blocker;
    manager.bubbleRedpacket = bubble;
    manager.bubbleButton = bubbleButton;
    manager.bgImage = background;
    manager.ringMargin = kDotSize / 2;
    manager.gameResData = SpritePackageCfg::FromAsset("config/SpritePackageCfg");
    // Every skin and background is uploaded with the scene: a skin picked at a level start (or by
    // the "skin" item) would otherwise upload its atlas in that frame.
    engine::Renderer& renderer = engine::Renderer::Current();
    for (const auto& atlas : manager.gameResData.atlasArr)
        if (atlas)
            for (const auto& sprite : atlas->GetSprites())
                if (sprite) renderer.Prepare(sprite->texture);
    for (const auto& picture : manager.gameResData.backgrounds)
        if (picture) renderer.Prepare(picture->texture);
    return manager;
}

GameObject* BoardTemplates::MakeChessTile(Transform* parent) {
    GameObject* tile = Box("ChessTile", parent, {100, 100});
    GameObject* root = Fill("root", &tile->transform());

    Picture(Span("shadow", &root->transform(), {-kShadow, -kSide - kShadow}, {1 + kShadow, 1 + kShadow}),
            Sprite("tile", "shadow"));
    // The face takes the tile's taps; everything drawn over it lets them through.
    GameObject* faceObject = Span("slotImage", &root->transform(), {0, -kSide}, {1, 1});
    Image& face = faceObject->AddComponent<Image>();
    face.SetSprite(Sprite("tile", "face"));
    Image& picture = Picture(Span("iconImage", &root->transform(), {0.06f, 0.06f}, {0.94f, 0.94f}), nullptr);
    picture.SetPreserveAspect(true);
    GameObject* glaze = Fill("majiangIcon", &root->transform());
    Picture(glaze, Sprite("tile", "majiangIcon"));

    GameObject* itemObject = Span("iconItem", &root->transform(), {0.12f, 0.12f}, {0.88f, 0.88f});
    Picture(itemObject, nullptr).SetPreserveAspect(true);
    auto& item = itemObject->AddComponent<UIFrameIndex>();
    item.sprites = {Sprite("ui", "icon_redpacket"), Sprite("ui", "icon_hammer")};
    item.lockedSize = true;  // the icon keeps the span it was given over the tile
    item.SetIndex(0);
    itemObject->SetActive(false);

    GameObject* light = Span("selectLight", &tile->transform(), {-kGlow, -kSide - kGlow}, {1 + kGlow, 1 + kGlow});
    Picture(light, Sprite("tile", "select"));
    light->SetActive(false);

    auto& chess = tile->AddComponent<Chess>();
    chess.root = &root->transform();
    chess.selectLight = &light->transform();
    chess.iconImage = &picture;
    chess.iconItem = &item;
    chess.slotImage = &face;
    chess.majiangIcon = glaze;
    auto& button = tile->AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    button.onClick().AddListener([&chess] { chess.OnSelectCell(); });
    return tile;
}

GameObject* BoardTemplates::MakePathLine(Transform* parent) {
    GameObject* line = Box("Line", parent, {100, kLineThickness});
    RectOf(line).SetPivot({0, 0.5f});
    // One stretched piece: a line cut into slices showed seams between them once rotated.
    Picture(line, Sprite("ui", "path_line"));
    return line;
}

GameObject* BoardTemplates::MakePathDot(Transform* parent) {
    GameObject* dot = Box("Dot", parent, {kDotSize, kDotSize});
    Picture(dot, Sprite("ui", "path_dot"));
    return dot;
}

GameObject* BoardTemplates::MakeHammer(Transform* parent) {
    GameObject* hammer = Box("Hammer", parent, {110, 110});
    Picture(hammer, Sprite("ui", "icon_hammer")).SetPreserveAspect(true);
    auto& animator = hammer->AddComponent<engine::Animator>();
    animator.AddState("idle", 1.0f, true);
    animator.AddState("hammer", 0.5f, false);
    animator.AddBehaviour("hammer", std::make_unique<HammerSwing>());
    Effect(Box("burst", &hammer->transform(), {10, 10}, {0.3f, 0.7f}), 0.3f, 0.6f);
    hammer->AddComponent<AnimationHammer>();
    return hammer;
}
