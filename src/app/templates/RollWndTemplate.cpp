/*
 * Builds the lucky wheel window as a tree of objects on a pop-up frame and returns its root, which
 * also carries the UIRollWnd and RollWndLogic components. Make works down the panel from coins to
 * footer, storing pointers to the labels, bars and wheel parts in the window as it creates them.
 * Clicks go the other way: the button lambdas hold a handle to the window and call its methods.
 * The collection bars have to exist before the flying-picture emitters at the end, because their
 * icons are the targets of two of them.
 */
#include "app/templates/RollWndTemplate.h"

#include <cmath>

#include "app/templates/EconomyKit.h"
#include "app/templates/ThemeKit.h"
#include "economy/lottery/RollWndLogic.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIPopAnimate.h"
#include "ui/screens/economy/UIRollWnd.h"
#include "ui/widgets/UIFrameIndex.h"
#include "ui/widgets/UIImageFlyTo.h"
#include "ui/widgets/UIRollNumber.h"

using namespace engine;
using NxaNative::RedPacket::RollWndLogic;
using NxaNative::RedPacket::UIRollWnd;

namespace templates {
namespace {

constexpr float kWheel = 520;
// Distance from the wheel's centre to the middle of a prize. At 156 of the wheel's 260 radius, a
// prize sits about three fifths of the way out.
constexpr float kPrizeRadius = 156;

// One wheel segment as drawn: a sprite name in the "atlas/ui" atlas and the caption beside the
// picture. These are looks only; nothing here passes them to the rules component.
struct Prize {
    const char* sprite;
    const char* text;
};
// By prize value, clockwise from the top.
constexpr Prize kPrizes[8] = {{"icon_redpacket", "0.3元"}, {"icon_phone", "5碎片"}, {"icon_thanks", "谢谢参与"},
                              {"icon_redpacket", "10元"},  {"icon_phone", "1碎片"}, {"icon_redpacket", "5元"},
                              {"icon_redpacket", "1元"},   {"icon_phone", "3碎片"}};

// Sine gives x and cosine gives y, the reverse of the usual order, so that index 0 is at the top
// and higher indices go clockwise in steps of 45 degrees. With radius 156, index 0 gives (0, 156),
// index 1 about (110, 110) and index 2 about (156, 0).
Vector2 SegmentAt(int i, float radius) {
    const float a = static_cast<float>(i) * 3.14159265f / 4;
    return {radius * std::sin(a), radius * std::cos(a)};
}

// A collection bar: its picture, the bar with the text above it and the redeem button.
Image& BarRow(Transform* panel, const char* name, float y, const char* icon, const char* fill, Text*& text,
              const char* button, std::function<void()> onRedeem, GameObject*& iconObject) {
    // The row returns three things: the fill image as its result, and the text and icon through
    // reference parameters. The caller needs all of them, for the window's fields and for the
    // emitters' targets.
    GameObject* row = ThemeKit::Node(name, panel, {0, y}, {620, 96});
    ThemeKit::Picture(row, "panel_inner").SetRaycastTarget(false);
    Transform* r = &row->transform();
    iconObject = ThemeKit::Node("icon", r, {-262, 0}, {72, 72});
    ThemeKit::Picture(iconObject, icon).SetRaycastTarget(false);
    GameObject* label = ThemeKit::Node("text", r, {-40, 20}, {360, 34});
    text = &ThemeKit::Label(label, "", "small", ThemeKit::Colour("brown"), TextAnchor::MiddleLeft);
    text->SetFontStyle(FontStyle::Bold);
    Image& bar = EconomyKit::Bar("bar", r, {-40, -18}, {360, 26}, fill);
    // The label is found by the child name "label" that ThemeKit::TextButton gives it, so renaming
    // it there breaks this chain. The "button" role's size is too large for a button 130 wide;
    // with the built-in sizes the text goes from 36 to 24 + 2 = 26.
    ThemeKit::TextButton("redeem", r, {230, 0}, {130, 70}, "gold", button, std::move(onRedeem))
        .transform()
        .Find("label")
        ->gameObject()
        .GetComponent<Text>()
        ->SetFontSize(ThemeKit::FontSize("small") + 2);
    return bar;
}

}  // namespace

// Sections are stacked by fixed offsets from the panel's centre, so a change in one height means
// moving its neighbours. The ticker covers y 298 to 354, the wheel -240 to 280, the spins line
// -282 to -238 and the first bar -380 to -284.
GameObject* RollWndTemplate::Make(Transform* parent) {
    // Low enough that its title ribbon stays clear of the top bar.
    ThemeKit::Popup frame = ThemeKit::PopupFrame("UIRollWnd", parent, {680, 1060}, "幸运大转盘");
    // With a height of 1060 the panel now reaches from 470 above the root's centre to 590 below
    // it.
    frame.panel->transform().SetLocalPosition({0, -60, 0});
    auto& window = frame.root->AddComponent<UIRollWnd>();
    auto& rules = frame.root->AddComponent<RollWndLogic>();
    // The click lambdas capture this handle instead of the reference and test it first, so a click
    // that finds the window gone does nothing.
    Handle<UIRollWnd> w(&window);
    Transform* panel = &frame.panel->transform();
    EconomyKit::CloseCross(panel, {300, 490}, [w] {
        if (w) w->OnButtonDown("close");
    });

    // Coins and the winners ticker.
    GameObject* coins = ThemeKit::Node("coins", panel, {0, 398}, {300, 64});
    ThemeKit::Picture(coins, "panel_inner").SetRaycastTarget(false);
    GameObject* coin = ThemeKit::Node("coin", &coins->transform(), {-120, 0}, {56, 56});
    ThemeKit::Picture(coin, "icon_coin").SetRaycastTarget(false);
    GameObject* number = ThemeKit::Node("number", &coins->transform(), {20, 0}, {220, 50});
    Text& coinText = ThemeKit::Label(number, "0", "body", ThemeKit::Colour("brown"));
    coinText.SetFontStyle(FontStyle::Bold);
    auto& roll = number->AddComponent<UIRollNumber>();
    // The roller writes into this same label, so both components share one object and the window
    // addresses the number through the roller.
    roll.textLabel = &coinText;
    window.uiRollNumber = &roll;

    GameObject* ticker = ThemeKit::Node("ticker", panel, {0, 326}, {600, 56});
    ThemeKit::Picture(ticker, "white", ThemeKit::Colour("redDark")).SetRaycastTarget(false);
    GameObject* mask = ThemeKit::Node("mask", &ticker->transform(), {0, 0}, {580, 56});
    mask->AddComponent<RectMask2D>();
    // The two lines sit in a box twice the mask's height: the upper one shows, a scroll brings
    // the lower one up.
    GameObject* lines = ThemeKit::Node("GetTxtBar", &mask->transform(), {0, UIRollWnd::kTickerRestY}, {580, 112});
    Text& tickerText = ThemeKit::Label(lines, "", "small", ThemeKit::Colour("goldLight"));
    // Double spacing spreads the two lines over the 112-high box, roughly one to each half, so
    // that the 56-high mask shows one at a time.
    tickerText.SetLineSpacing(2.0f);
    lines->GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
    window.GetTxtBar = &tickerText;

    // The wheel, its highlights (in segment parents) and its prizes.
    GameObject* wheel = ThemeKit::Node("wheel", panel, {0, 20}, {kWheel, kWheel});
    ThemeKit::Picture(wheel, "wheel_board").SetRaycastTarget(false);
    GameObject* highlights = ThemeKit::Stretch("highlights", &wheel->transform());
    GameObject* prizes = ThemeKit::Stretch("prizes", &wheel->transform());
    // One pass fills Choose_img and segments and reads kPrizes, all with the same index. Keep that
    // order: index i has to mean the same segment for the highlight, the position and the prize
    // picture.
    for (int i = 0; i < 8; ++i) {
        const Vector2 at = SegmentAt(i, kPrizeRadius);
        GameObject* segment = ThemeKit::Node("segment" + std::to_string(i), &highlights->transform(), at, {10, 10});
        // The negative offset cancels the segment's own position, putting the full-size highlight
        // back on the wheel's centre, where its rotation has to pivot. For i = 2 the segment is at
        // (156, 0), the light at (-156, 0) inside it, turned by -90 degrees. The angle is negative
        // because positive z turns anticlockwise while the prizes run clockwise.
        GameObject* light = ThemeKit::Node("Choose_img", &segment->transform(), {-at.x, -at.y}, {kWheel, kWheel});
        ThemeKit::Picture(light, "wheel_highlight").SetRaycastTarget(false);
        light->transform().SetLocalEulerAngles({0, 0, -45.0f * static_cast<float>(i)});
        light->SetActive(false);
        rules.Choose_img.push_back(light);
        window.segments.emplace_back(&segment->transform());

        GameObject* prize = ThemeKit::Node("prize" + std::to_string(i), &prizes->transform(), at, {120, 130});
        GameObject* picture = ThemeKit::Node("picture", &prize->transform(), {0, -10}, {80, 80});
        ThemeKit::Picture(picture, kPrizes[i].sprite).SetRaycastTarget(false);
        GameObject* caption = ThemeKit::Node("caption", &prize->transform(), {0, 46}, {130, 34});
        ThemeKit::Label(caption, kPrizes[i].text, "small", ThemeKit::Colour("red")).SetFontStyle(FontStyle::Bold);
    }
    GameObject* go = ThemeKit::Node("go", &wheel->transform(), {0, 15}, {170, 200});
    // Unlike the decorations, this picture stays a raycast target, since it is the surface that
    // takes the button's taps.
    ThemeKit::Picture(go, "wheel_go");
    auto& looks = go->AddComponent<UIFrameIndex>();
    // The position in this list is the frame index: 0 is the plain spin button, 1 the video one.
    looks.sprites = {ThemeKit::Sprite("wheel_go"), ThemeKit::Sprite("wheel_go_video")};
    looks.lockedSize = true;
    go->AddComponent<Button>().onClick().AddListener([w] {
        if (w) w->OnClickLottery();
    });
    window.ClickRollImg = &looks;
    GameObject* goText = ThemeKit::Node("label", &go->transform(), {0, -15}, {120, 90});
    Text& goLabel = ThemeKit::Label(goText, "免费\n抽奖", "body", ThemeKit::Colour("textOnRed"));
    goLabel.SetFontStyle(FontStyle::Bold);
    goLabel.SetLineSpacing(0.95f);
    window.clickRollText = &goLabel;

    GameObject* count = ThemeKit::Node("count", panel, {0, -260}, {560, 44});
    window.CanClickIndex = &ThemeKit::Label(count, "", "body", ThemeKit::Colour("red"));
    window.CanClickIndex->SetFontStyle(FontStyle::Bold);

    // BarRow assigns these through its reference parameters, so they are valid only after the
    // calls below.
    GameObject* hbIcon = nullptr;
    GameObject* phoneIcon = nullptr;
    Text* hbText = nullptr;
    Text* phoneText = nullptr;
    window.HB_img = &BarRow(
        panel, "cash", -332, "icon_redpacket", "bar_fill_red", hbText, "提现",
        [w] {
            if (w) w->OnClickTx();
        },
        hbIcon);
    window.Phone_img = &BarRow(
        panel, "phone", -430, "icon_phone", "bar_fill", phoneText, "领取",
        [w] {
            if (w) w->OnClickShouHuo();
        },
        phoneIcon);
    window.HB_Txt = hbText;
    window.Phone_Txt = phoneText;

    GameObject* footer = ThemeKit::Node("footer", panel, {0, -496}, {600, 34});
    ThemeKit::Label(footer, "每天可抽10次，前2次免费", "tiny", ThemeKit::Colour("greyDark"));

    // The emitters hang from the root and not from the panel, which keeps them out of the content
    // that the pop animation scales. Each gets the object its pictures fly to: a bar's icon or the
    // coin beside the counter.
    Transform* effects = &frame.root->transform();
    window.Fly_HB = &EconomyKit::Emitter("Fly_HB", effects, {0, 0}, "icon_redpacket", {64, 64}, hbIcon);
    window.Fly_Phone = &EconomyKit::Emitter("Fly_Phone", effects, {0, 0}, "icon_phone", {64, 64}, phoneIcon);
    window.Fly_Coin = &EconomyKit::Emitter("Fly_Coin", effects, {0, 0}, "icon_coin", {48, 48}, coin);
    return frame.root;
}

}  // namespace templates
