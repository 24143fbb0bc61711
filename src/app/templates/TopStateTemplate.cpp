#include "app/templates/TopStateTemplate.h"

#include "app/templates/ThemeKit.h"
#include "app/templates/TimedButtonsTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/pool/BhvEasyPool.h"
#include "ui/screens/UITopState.h"
#include "ui/widgets/UIFrameIndex.h"
#include "ui/widgets/UIFullBleed.h"
#include "ui/widgets/UIImageFlyTo.h"

using namespace engine;

namespace templates {
namespace {

// A small count badge at the top right of a button, with its label.
GameObject* Badge(Transform* button, const char* name) {
    GameObject* badge = ThemeKit::Anchored(name, button, {1, 1}, {-8, -8}, {48, 38});
    ThemeKit::Picture(badge, "badge_count").SetRaycastTarget(false);
    GameObject* label = ThemeKit::Stretch("label", &badge->transform());
    ThemeKit::Label(label, "0", "tiny", ThemeKit::Colour("white"));
    return badge;
}

// Stretched along the parent's top edge, the size's x added to its width.
void AcrossTop(GameObject& go) {
    auto& r = dynamic_cast<RectTransform&>(go.transform());
    r.SetAnchors({0, 1}, {1, 1});
}

// Anchored at a point of the parent, keeping its position from that point.
void Pin(GameObject& go, Vector2 anchor) { dynamic_cast<RectTransform&>(go.transform()).SetAnchors(anchor, anchor); }

}  // namespace

GameObject* TopStateTemplate::Make(Transform* parent) {
    GameObject* root = ThemeKit::Stretch("UITopState", parent);
    auto& window = root->AddComponent<UITopState>();
    Handle<UITopState> w(&window);
    auto press = [w](const char* word) {
        return [w, word] {
            if (w) w->OnButtonDown(word);
        };
    };

    // Everything sits in the 110-unit band above the HUD.
    // It spans the screen's width; the settings and cash entries keep to its ends.
    GameObject* bar = ThemeKit::Anchored("bar", &root->transform(), {0.5f, 1}, {0, -55}, {0, 110});
    AcrossTop(*bar);
    GameObject* strip = ThemeKit::Anchored("strip", &bar->transform(), {0.5f, 1}, {0, -62}, {40, 124});
    AcrossTop(*strip);
    // Up under a notch too: the status bar sits on the bar's red.
    auto& bleed = strip->AddComponent<UIFullBleed>();
    bleed.spreadBottom = bleed.spreadSides = false;
    ThemeKit::Picture(strip, "topbar").SetRaycastTarget(false);
    Button& setting =
        ThemeKit::IconButton("setting", &bar->transform(), {60, 0}, 92, "gold", "icon_settings", press("pause"));
    Pin(setting.gameObject(), {0, 0.5f});
    // The frames change the icon; hiding the setting hides the whole button.
    auto& frames = setting.gameObject().AddComponent<UIFrameIndex>();
    frames.targetImage = setting.transform().Find("icon")->gameObject().GetComponent<Image>();
    frames.sprites = {ThemeKit::Sprite("icon_settings"), ThemeKit::Sprite("icon_pause")};
    frames.lockedSize = true;
    window.buttonSetting = &frames;

    // The cash entry; coins fly to its icon.
    GameObject* cash = ThemeKit::Node("money", &bar->transform(), {-130, 0}, {230, 80});
    Pin(*cash, {1, 0.5f});
    ThemeKit::Picture(cash, "panel_inner");
    cash->AddComponent<Button>().onClick().AddListener(press("money"));
    GameObject* coin = ThemeKit::Node("coin", &cash->transform(), {-72, 0}, {64, 64});
    ThemeKit::Picture(coin, "icon_coin").SetRaycastTarget(false);
    GameObject* amount = ThemeKit::Node("amount", &cash->transform(), {28, 0}, {130, 60});
    ThemeKit::Label(amount, "提现", "heading", ThemeKit::Colour("brown")).SetFontSize(ThemeKit::FontSize("button"));

    GameObject* lower = ThemeKit::Node("bottomGroup", &bar->transform(), {-160, 0}, {190, 100});
    Button& lucky =
        ThemeKit::IconButton("lucky", &lower->transform(), {-45, 0}, 84, "red", "icon_wheel", press("lucky"));
    GameObject* tips = Badge(&lucky.transform(), "winPhoneTips");
    tips->SetActive(false);
    window.winPhoneTips = &tips->transform();
    window.questButton =
        &ThemeKit::IconButton("quest", &lower->transform(), {50, 0}, 84, "gold", "icon_star", press("quest"));
    window.bottomGroup = lower;

    Button& packet =
        ThemeKit::IconButton("redpacket", &bar->transform(), {-10, 0}, 84, "red", "icon_redpacket", press("redpacket"));
    Badge(&packet.transform(), "count");
    window.redpackButton = &packet;

    // The coin burst: pooled coins under an emitter in the middle of the screen.
    GameObject* emitter = ThemeKit::Node("imageFlyTo", &root->transform(), {0, 0}, {10, 10});
    GameObject* coinImage = ThemeKit::Node("coin", &emitter->transform(), {0, 0}, {56, 56});
    ThemeKit::Picture(coinImage, "icon_coin").SetRaycastTarget(false);
    emitter->AddComponent<NxaUtils::BhvEasyPool>();
    auto& fly = emitter->AddComponent<UIImageFlyTo>();
    fly.targetObject = coin;
    window.imageFlyTo = &fly;
    TimedButtonsTemplate::Add(window, &root->transform(), coin);
    return root;
}

}  // namespace templates
