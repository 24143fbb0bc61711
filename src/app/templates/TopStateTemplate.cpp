#include "app/templates/TopStateTemplate.h"

#include "app/templates/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/pool/BhvEasyPool.h"
#include "ui/screens/UITopState.h"
#include "ui/widgets/UIFrameIndex.h"
#include "ui/widgets/UIImageFlyTo.h"

using namespace engine;

namespace templates {
namespace {

// A small count badge at the top right of a button, with its label.
GameObject* Badge(Transform* button, const char* name) {
    GameObject* badge = UiKit::Anchored(name, button, {1, 1}, {-12, -12}, {56, 44});
    UiKit::Picture(badge, "badge_count").SetRaycastTarget(false);
    GameObject* label = UiKit::Stretch("label", &badge->transform());
    UiKit::Label(label, "0", "tiny", UiKit::Colour("white"));
    return badge;
}

}  // namespace

GameObject* TopStateTemplate::Make(Transform* parent) {
    GameObject* root = UiKit::Stretch("UITopState", parent);
    auto& window = root->AddComponent<UITopState>();
    Handle<UITopState> w(&window);
    auto press = [w](const char* word) {
        return [w, word] {
            if (w) w->OnButtonDown(word);
        };
    };

    GameObject* bar = UiKit::Anchored("bar", &root->transform(), {0.5f, 1}, {0, -70}, {720, 140});
    Button& setting = UiKit::IconButton("setting", &bar->transform(), {-280, 0}, 104, "gold", "icon_settings",
                                        press("pause"));
    GameObject* icon = &setting.transform().Find("icon")->gameObject();
    auto& frames = icon->AddComponent<UIFrameIndex>();
    frames.sprites = {UiKit::Sprite("icon_settings"), UiKit::Sprite("icon_pause")};
    frames.lockedSize = true;
    window.buttonSetting = &frames;

    // The cash entry; coins fly to its icon.
    GameObject* cash = UiKit::Node("money", &bar->transform(), {210, 0}, {250, 80});
    UiKit::Picture(cash, "panel_inner");
    cash->AddComponent<Button>().onClick().AddListener(press("money"));
    GameObject* coin = UiKit::Node("coin", &cash->transform(), {-95, 0}, {70, 70});
    UiKit::Picture(coin, "icon_coin").SetRaycastTarget(false);
    GameObject* amount = UiKit::Node("amount", &cash->transform(), {30, 0}, {160, 60});
    UiKit::Label(amount, "提现", "body", UiKit::Colour("brown"));

    GameObject* lower = UiKit::Anchored("bottomGroup", &root->transform(), {0, 1}, {80, -230}, {130, 300});
    Button& lucky = UiKit::IconButton("lucky", &lower->transform(), {0, 70}, 110, "red", "icon_star", press("lucky"));
    GameObject* tips = Badge(&lucky.transform(), "winPhoneTips");
    tips->SetActive(false);
    window.winPhoneTips = &tips->transform();
    window.questButton = &UiKit::IconButton("quest", &lower->transform(), {0, -70}, 110, "gold", "icon_tick", {});
    window.bottomGroup = lower;

    Button& packet = UiKit::IconButton("redpacket", &root->transform(), {0, 0}, 120, "red", "icon_redpacket",
                                       press("redpacket"));
    auto* packetRect = packet.GetComponent<RectTransform>();
    packetRect->SetAnchors({1, 1}, {1, 1});
    packetRect->SetAnchoredPosition({-80, -230});
    Badge(&packet.transform(), "count");
    window.redpackButton = &packet;

    // The coin burst: pooled coins under an emitter in the middle of the screen.
    GameObject* emitter = UiKit::Node("imageFlyTo", &root->transform(), {0, 0}, {10, 10});
    GameObject* coinImage = UiKit::Node("coin", &emitter->transform(), {0, 0}, {56, 56});
    UiKit::Picture(coinImage, "icon_coin").SetRaycastTarget(false);
    emitter->AddComponent<NxaUtils::BhvEasyPool>();
    auto& fly = emitter->AddComponent<UIImageFlyTo>();
    fly.targetObject = coin;
    window.imageFlyTo = &fly;
    return root;
}

}  // namespace templates
