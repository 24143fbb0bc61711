/*
 * Adds two reward buttons to the bottom corners of the top-state window: a countdown on the left
 * and a rapid-tap button on the right. Each helper builds its node tree, adds the controller
 * component, hands it pointers to the parts it drives and finally stores the controller in the
 * window. Taps reach the controllers through checked handles, and both controllers get the same
 * pair of callbacks that pause and resume the level.
 */
#include "app/templates/TimedButtonsTemplate.h"

#include <memory>
#include <utility>

#include "app/templates/EconomyKit.h"
#include "app/templates/ThemeKit.h"
#include "economy/topbar/ClickOnStraight.h"
#include "economy/topbar/CountDownHbCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "ui/UIGameFlow.h"
#include "ui/screens/UITopState.h"
#include "ui/widgets/UIFrameIndex.h"
#include "ui/widgets/UIImageFlyTo.h"

using namespace engine;

namespace templates {
namespace {

// A bold label with a brown shadow 2 units right and 2 down, which keeps small text readable over
// the game.
Text& OutlinedLabel(GameObject* go, const std::string& text, const std::string& role, Color colour) {
    Text& label = ThemeKit::Label(go, text, role, colour);
    label.SetFontStyle(FontStyle::Bold);
    auto& shadow = go->AddComponent<Shadow>();
    shadow.SetEffectColor(ThemeKit::Colour("brown"));
    shadow.SetEffectDistance({2, -2});
    return label;
}

// The level is paused while a button's window covers it, and resumed only if it was running.
template <class Button>
void PauseLevelAroundWindows(Button& button) {
    // Both callbacks have to see the same flag after this function has returned, so it lives on
    // the heap and each lambda shares ownership. Every call makes its own flag, keeping the two
    // buttons independent.
    auto paused = std::make_shared<bool>(false);
    button.onWindowOpen = [paused] {
        *paused = UIGameFlow::IsTimerRun();
        if (*paused) UIGameFlow::PauseGame(false);
    };
    button.onWindowClosed = [paused] {
        // Reading and clearing the flag in one step means a second close without a new open cannot
        // resume the level again. If the level was already paused when the window opened, the flag
        // is false and closing leaves it paused.
        if (std::exchange(*paused, false)) UIGameFlow::ResumeGame();
    };
}

void AddCountdown(UITopState& window, Transform* root) {
    GameObject* node = ThemeKit::Anchored("countDownHb", root, {0, 0}, {74, 100}, {124, 150});
    auto& ctrl = node->AddComponent<CountDownHbCtrl>();
    PauseLevelAroundWindows(ctrl);
    Handle<CountDownHbCtrl> c(&ctrl);
    Transform* t = &node->transform();
    GameObject* glow = ThemeKit::Node("Lightbg", t, {0, 14}, {190, 190});
    ThemeKit::Picture(glow, "glow_rays").SetRaycastTarget(false);
    // Shown with the glow, where the time was.
    GameObject* ready = ThemeKit::Node("ready", &glow->transform(), {0, -64}, {120, 36});
    ThemeKit::Picture(ready, "bar_fill").SetRaycastTarget(false);
    GameObject* readyText = ThemeKit::Stretch("label", &ready->transform());
    OutlinedLabel(readyText, "点击领取", "tiny", ThemeKit::Colour("white"));
    // Hides the "ready" pill as well, since that is a child of the glow. At 14 - 64 = -50 the pill
    // lies exactly where the time pill is.
    glow->SetActive(false);
    GameObject* disc = ThemeKit::Node("frame", t, {0, 14}, {100, 107});
    ThemeKit::Picture(disc, "button_round_red");
    auto& frames = disc->AddComponent<UIFrameIndex>();
    // Index 0 is the red disc, index 1 the gold one.
    frames.sprites = {ThemeKit::Sprite("button_round_red"), ThemeKit::Sprite("button_round_gold")};
    frames.lockedSize = true;
    disc->AddComponent<Button>().onClick().AddListener([c] {
        if (c) c->OnClickBtn();
    });
    GameObject* packet = ThemeKit::Node("Hbimg", t, {0, 24.6f}, {66, 66});
    ThemeKit::Picture(packet, "icon_redpacket").SetRaycastTarget(false);
    GameObject* pill = ThemeKit::Node("Time_Txt", t, {0, -50}, {120, 36});
    ThemeKit::Picture(pill, "toast").SetRaycastTarget(false);
    GameObject* time = ThemeKit::Stretch("label", &pill->transform());
    ctrl.timeLabel = &OutlinedLabel(time, "", "tiny", ThemeKit::Colour("goldLight"));
    // Formats the controller's TickTime as it stands now, so a different interval has to be set
    // before this line.
    ctrl.timeText = CountDownHbCtrl::ParseTimeStamp(ctrl.TickTime, "sec");
    ctrl.Time_Txt = pill;
    ctrl.Lightbg = glow;
    ctrl.Hbimg = packet;
    ctrl._uiFrameIndex = &frames;
    window.countDownHbCtrl = &ctrl;
}

void AddRapidTap(UITopState& window, Transform* root, GameObject* cashIcon) {
    // The holder keeps running while the button's root is hidden, so it can show it again.
    GameObject* holder = ThemeKit::Anchored("clickOnStraight", root, {1, 0}, {-74, 100}, {124, 150});
    // Sits on the holder, while everything visible goes under the "root" child.
    auto& tap = holder->AddComponent<ClickOnStraight>();
    PauseLevelAroundWindows(tap);
    Handle<ClickOnStraight> h(&tap);
    GameObject* body = ThemeKit::Stretch("root", &holder->transform());
    Transform* t = &body->transform();
    GameObject* disc = ThemeKit::Node("button", t, {0, 30}, {100, 107});
    ThemeKit::Picture(disc, "button_round_gold");
    disc->AddComponent<Button>().onClick().AddListener([h] {
        if (h) h->OnClick();
    });
    GameObject* packet = ThemeKit::Node("icon", &disc->transform(), {0, 6}, {64, 64});
    ThemeKit::Picture(packet, "icon_redpacket").SetRaycastTarget(false);
    GameObject* mask = ThemeKit::Node("BtnMask", t, {0, 34}, {100, 100});
    Image& maskImage = ThemeKit::Picture(mask, "disc_dark");
    // The mask covers the disc, so it must let taps through for OnClick to be called.
    maskImage.SetRaycastTarget(false);
    maskImage.SetType(Image::Type::Filled);
    maskImage.SetFillMethod(FillMethod::Radial360);
    maskImage.SetFillOrigin(2);
    // Starts with nothing filled and switched off; the controller gets both the object and its
    // image.
    maskImage.SetFillAmount(0);
    mask->SetActive(false);
    Image& bar = EconomyKit::Bar("bar", t, {0, -34}, {108, 22}, "bar_fill_red");
    GameObject* caption = ThemeKit::Node("caption", t, {0, -63}, {130, 26});
    OutlinedLabel(caption, "连点领红包", "tiny", ThemeKit::Colour("white"));
    GameObject* hand = ThemeKit::Node("HandTrans", t, {38, 96}, {62, 62});
    ThemeKit::Picture(hand, "icon_hand").SetRaycastTarget(false);
    GameObject* reward = ThemeKit::Node("TxtMoney", t, {0, -18}, {160, 44});
    OutlinedLabel(reward, "+0.01元", "body", ThemeKit::Colour("goldLight"));
    reward->SetActive(false);

    // Stars fly to the progress bar, and the coins further down to the cash icon passed in by the
    // caller.
    UIImageFlyTo& spark = EconomyKit::Emitter("spark", t, {0, 30}, "particle_star", {34, 34}, &bar.gameObject());
    spark.emitCount = 1;
    spark.duration = 0.35f;
    spark.moveDelayTime = 0;
    spark.radiusMin = 20;
    spark.radiusMax = 40;
    UIImageFlyTo& coins = EconomyKit::Emitter("coins", t, {0, 30}, "icon_coin", {44, 44}, cashIcon);
    // The emitters are separate objects from the controller, so its callbacks hold handles and
    // skip the effect if an emitter is gone.
    Handle<UIImageFlyTo> s(&spark), f(&coins);
    tap.playParticle = [s] {
        if (s) s->Emit(1, 0);
    };
    // The controller chooses the number of coins per burst, whereas a spark is one star at a time.
    tap.flyBurst = [f](int count) {
        if (f) f->Emit(count, 0);
    };
    tap.HandTrans = hand;
    tap.BtnMask = mask;
    tap.TxtMoney = reward;
    tap.root = body;
    tap.barFillImage = &bar;
    tap.maskImage = &maskImage;
    window.clickOnStraight = &tap;
}

}  // namespace

// The two buttons don't depend on each other; cashIcon matters only to the rapid-tap button's
// coins.
void TimedButtonsTemplate::Add(UITopState& window, Transform* root, GameObject* cashIcon) {
    AddCountdown(window, root);
    AddRapidTap(window, root, cashIcon);
}

}  // namespace templates
