/*
 * Builds the seven-day sign-in popup: a close cross, a note, the day cards, an amount line and a
 * pulsing sign button. Both buttons send a word to the window's OnButtonDown. Texts that depend on
 * the player's progress start empty and the ticks start hidden; the window is given the card
 * layout, amount label, button and its two effects to work on.
 */
#include "app/templates/DailyBoardTemplate.h"

#include "app/templates/EconomyKit.h"
#include "app/templates/ThemeKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/behaviours/BhvSine.h"
#include "ui/UIPopAnimate.h"
#include "ui/screens/economy/UIDailyBoard.h"
#include "ui/widgets/UIGrayEffect.h"

using namespace engine;
using NxaNative::RedPacket::BhvSine;
using NxaNative::RedPacket::UIDailyBoard;

namespace templates {
namespace {

// Centre and width of a card within the layout. Small cards are 140 wide at a step of 146, which
// leaves gaps of 6. The last one is 2 * 140 + 6 = 286 wide, centred at 146, midway between the
// columns at 73 and 219, so its right edge lines up with the row above at 289.
struct Day {
    Vector2 at;
    float width;
};
// Four cards above, three below; the seventh is twice as wide.
constexpr Day kDays[7] = {{{-219, 110}, 140},  {{-73, 110}, 140},  {{73, 110}, 140},  {{219, 110}, 140},
                          {{-219, -100}, 140}, {{-73, -100}, 140}, {{146, -100}, 286}};

// `i` counts from 0 and must stay below 7, while the node names run from day1 to day7. Children
// are made from back to front, with the Sign overlay last so that it covers the rest of the card.
void DayCard(Transform* layout, int i) {
    const Day& d = kDays[i];
    const bool big = i == 6;
    GameObject* card = ThemeKit::Node("day" + std::to_string(i + 1), layout, d.at, {d.width, 190});
    ThemeKit::Picture(card, "day_card").SetRaycastTarget(false);
    GameObject* title = ThemeKit::Node("Text", &card->transform(), {0, 70}, {d.width - 10, 40});
    ThemeKit::Label(title, "", "small", ThemeKit::Colour("textOnRed")).SetFontStyle(FontStyle::Bold);
    if (big) {
        GameObject* glow = ThemeKit::Node("glow", &card->transform(), {-66, -12}, {150, 150});
        ThemeKit::Picture(glow, "glow_rays").SetRaycastTarget(false);
    }
    GameObject* prize = ThemeKit::Node("prize", &card->transform(), {big ? -66.0f : 0.0f, -10},
                                       big ? Vector2{104, 104} : Vector2{78, 78});
    ThemeKit::Picture(prize, big ? "icon_gift" : "icon_redpacket").SetRaycastTarget(false);
    // A small card has its caption under the prize. The wide card has it to the right: the prize
    // ends at -66 + 52 = -14 and the caption begins at 62 - 70 = -8.
    GameObject* caption = ThemeKit::Node("caption", &card->transform(), {big ? 62.0f : 0.0f, big ? -10.0f : -66.0f},
                                         {big ? 140.0f : d.width, 34});
    ThemeKit::Label(caption, big ? "超级大红包" : "现金红包", big ? "small" : "tiny",
                    ThemeKit::Colour(big ? "red" : "brown"))
        .SetFontStyle(big ? FontStyle::Bold : FontStyle::Normal);
    // The tick over a signed day: the card dims and a green tick sits on it.
    GameObject* sign = ThemeKit::Stretch("Sign", &card->transform());
    ThemeKit::Picture(sign, "white", Color{1, 0.96f, 0.85f, 0.55f}).SetRaycastTarget(false);
    GameObject* tick = ThemeKit::Node("tick", &sign->transform(), {0, -8}, {84, 84});
    ThemeKit::Picture(tick, "icon_tick").SetRaycastTarget(false);
    sign->SetActive(false);
}

}  // namespace

GameObject* DailyBoardTemplate::Make(Transform* parent) {
    ThemeKit::Popup frame = ThemeKit::PopupFrame("UIDailyBoard", parent, {640, 820}, "每日签到");
    auto& window = frame.root->AddComponent<UIDailyBoard>();
    Handle<UIDailyBoard> w(&window);
    // Makes a listener for one word. The handle is tested at the time of the press, so a window
    // that is gone is not called. Only the pointer to the word is kept, so pass string literals.
    auto press = [w](const char* word) {
        return [w, word] {
            if (w) w->OnButtonDown(word);
        };
    };
    Transform* panel = &frame.panel->transform();
    EconomyKit::CloseCross(panel, {282, 372}, press("close"));

    GameObject* note = ThemeKit::Node("note", panel, {0, 286}, {560, 40});
    ThemeKit::Label(note, "连续签到7天，天天领现金红包", "small", ThemeKit::Colour("brown"));

    GameObject* layout = ThemeKit::Node("layout", panel, {0, 30}, {600, 420});
    // The count must match the entries in kDays.
    for (int i = 0; i < 7; ++i) DayCard(&layout->transform(), i);
    window.layout = &layout->transform();

    GameObject* amount = ThemeKit::Node("signAmount", panel, {0, -218}, {560, 44});
    window.signAmountText = &ThemeKit::Label(amount, "", "body", ThemeKit::Colour("brown"));

    Button& sign = ThemeKit::TextButton("sign", panel, {0, -318}, {380, 116}, "red", "点击签到", press("sign"));
    // The pulse changes the button's scale, so its place in the panel stays the same.
    auto& pulse = sign.gameObject().AddComponent<BhvSine>();
    pulse.movement = BhvSine::Movement::scale;
    pulse.period = 1.2f;
    pulse.SetMagnitude(0.05f);
    window.signButton = &sign;
    window.signPulse = &pulse;
    window.signEffect = &sign.gameObject().AddComponent<UIGrayEffect>();
    return frame.root;
}

}  // namespace templates
