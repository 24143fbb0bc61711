/*
 * Builds small node trees with ThemeKit and returns the component that the calling template goes
 * on to wire or fill. Each helper starts with one outer node under `parent` and puts any further
 * nodes below it. Pictures that are mere decoration stop catching presses, so they don't block
 * what lies beneath them.
 */
#include "app/templates/EconomyKit.h"

#include "app/templates/ThemeKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/pool/BhvEasyPool.h"
#include "ui/widgets/UIImageFlyTo.h"

using namespace engine;

namespace templates {

Button& EconomyKit::CloseCross(Transform* parent, Vector2 at, std::function<void()> onClick, float size) {
    GameObject* go = ThemeKit::Node("close", parent, at, {size, size});
    ThemeKit::Picture(go, "icon_close");
    Button& button = go->AddComponent<Button>();
    // An empty onClick adds no listener; the button still shows, and the caller can attach one
    // through the returned reference.
    if (onClick) button.onClick().AddListener(std::move(onClick));
    return button;
}

UIImageFlyTo& EconomyKit::Emitter(const std::string& name, Transform* parent, Vector2 at, const std::string& sprite,
                                  Vector2 image, GameObject* target) {
    GameObject* emitter = ThemeKit::Node(name, parent, at, {10, 10});
    GameObject* picture = ThemeKit::Node("image", &emitter->transform(), {0, 0}, image);
    ThemeKit::Picture(picture, sprite).SetRaycastTarget(false);
    emitter->AddComponent<NxaUtils::BhvEasyPool>();
    auto& fly = emitter->AddComponent<UIImageFlyTo>();
    fly.targetObject = target;
    return fly;
}

Image& EconomyKit::Bar(const std::string& name, Transform* parent, Vector2 at, Vector2 size,
                       const std::string& fillSprite) {
    GameObject* track = ThemeKit::Node(name, parent, at, size);
    ThemeKit::Picture(track, "bar_bg").SetRaycastTarget(false);
    GameObject* fill = ThemeKit::Stretch("fill", &track->transform());
    auto* rect = fill->GetComponent<RectTransform>();
    // Inset by 3 on each side so the track shows as a border: a 300 x 30 bar gets a 294 x 24 fill.
    rect->SetOffsetMin({3, 3});
    rect->SetOffsetMax({-3, -3});
    Image& bar = ThemeKit::Picture(fill, fillSprite);
    bar.SetRaycastTarget(false);
    bar.SetType(Image::Type::Filled);
    bar.SetFillMethod(FillMethod::Horizontal);
    // Starts empty; the caller sets the share, from 0 to 1.
    bar.SetFillAmount(0);
    return bar;
}

}  // namespace templates
