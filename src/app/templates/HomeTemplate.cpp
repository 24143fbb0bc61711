/*
 * Builds the home screen and wires it to UIGameHome. Every button sends a short word to
 * OnButtonDown through one `press` helper, and the window receives references to the title,
 * balance, level and badges so that it can update them. Most pieces are placed from the centre,
 * while the ticker hangs from the top edge and the entry buttons with their captions from the
 * bottom. The amounts and level written here are only starting text.
 */
#include "app/templates/HomeTemplate.h"

#include "app/templates/ThemeKit.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/UIGameHome.h"
#include "ui/widgets/UIFullBleed.h"
#include "ui/widgets/UIRollMessage.h"

using namespace engine;

namespace templates {
namespace {

constexpr float kTopBand = 114;

// Moves a centre-placed node to a distance from the bottom edge and keeps its x. The x carries
// over unchanged only if the old horizontal anchor was the centre too. The cast throws if `t` is
// not a RectTransform.
void BottomAnchored(Transform& t, float fromBottom) {
    auto& r = dynamic_cast<RectTransform&>(t);
    const float x = r.anchoredPosition().x;
    r.SetAnchors({0.5f, 0}, {0.5f, 0});
    r.SetAnchoredPosition({x, fromBottom});
}

}  // namespace

GameObject* HomeTemplate::Make(Transform* parent) {
    GameObject* root = ThemeKit::Stretch("UIGameHome", parent);
    root->AddComponent<CanvasGroup>();
    // The top bar (opened before the home) stays visible and reachable in the band above.
    GameObject* background = ThemeKit::Stretch("background", &root->transform());
    // Pulls the top edge down by kTopBand, so the background ends 114 below the top of the window.
    background->GetComponent<RectTransform>()->SetOffsetMax({0, -kTopBand});
    ThemeKit::HomeBackground(background);
    // The background may spread past the other edges but not upwards, where it would cover the
    // band left free above.
    background->AddComponent<UIFullBleed>().spreadTop = false;
    auto& window = root->AddComponent<UIGameHome>();
    Handle<UIGameHome> w(&window);
    // The callback keeps only the pointer to the word, so pass string literals or text that
    // outlives the button.
    auto press = [w](const char* word) {
        return [w, word] {
            if (w) w->OnButtonDown(word);
        };
    };

    // The title drops in to the window's centre; its pieces sit above that.
    GameObject* title = ThemeKit::Stretch("title", &root->transform());
    GameObject* ribbon = ThemeKit::Node("ribbon", &title->transform(), {0, 300}, {620, 150});
    ThemeKit::Picture(ribbon, "ribbon").SetRaycastTarget(false);
    GameObject* name = ThemeKit::Node("name", &ribbon->transform(), {0, 10}, {560, 110});
    ThemeKit::Label(name, "连连消", "title", ThemeKit::Colour("textOnRed")).SetFontSize(80);
    GameObject* slogan = ThemeKit::Node("slogan", &title->transform(), {0, 190}, {560, 50});
    ThemeKit::Label(slogan, "连一连 消一消 红包拿不停", "body", ThemeKit::Colour("goldLight"));
    window.title = &title->transform();

    // The ticker clips its line to its box.
    GameObject* ticker = ThemeKit::Anchored("rollMessage", &root->transform(), {0.5f, 1}, {0, -140}, {580, 56});
    ThemeKit::Picture(ticker, "panel_inner").SetRaycastTarget(false);
    ticker->AddComponent<RectMask2D>();
    GameObject* line = ThemeKit::Node("line", &ticker->transform(), {0, 0}, {560, 50});
    auto& roll = ticker->AddComponent<UIRollMessage>();
    roll.scrollText = &ThemeKit::Label(line, "", "small", ThemeKit::Colour("brown"));
    // The same number as the width of the ticker's box above; change the two together.
    roll.width = 580;

    // A red packet in a glow between the title and the start button: what the game is about. It
    // holds the player's cash: the balance is written on it and a tap opens the withdraw screen.
    GameObject* glow = ThemeKit::Node("glow", &root->transform(), {0, 40}, {420, 420});
    // Only decoration, so taps beside the packet pass through it.
    ThemeKit::Picture(glow, "particle_glow", ThemeKit::Colour("goldLight")).SetRaycastTarget(false);
    GameObject* packet = ThemeKit::Node("redpacket", &glow->transform(), {0, 0}, {200, 250});
    ThemeKit::Picture(packet, "redpacket_home");
    packet->AddComponent<Button>().onClick().AddListener(press("redpacket"));
    GameObject* balance = ThemeKit::Node("balance", &packet->transform(), {0, -70}, {190, 44});
    window.balanceText = &ThemeKit::Label(balance, "0.00元", "body", ThemeKit::Colour("goldLight"));
    // The text lies over the packet's button; without this it would be the first thing a tap hits.
    window.balanceText->SetRaycastTarget(false);

    ThemeKit::TextButton("start", &root->transform(), {0, -230}, {440, 140}, "gold", "开始游戏", press("start"))
        .transform()
        .Find("label")
        ->gameObject()
        .GetComponent<Text>()
        ->SetFontSize(ThemeKit::FontSize("heading"));
    // The level the button starts, under it.
    GameObject* level = ThemeKit::Node("level", &root->transform(), {0, -330}, {300, 44});
    window.levelText = &ThemeKit::Label(level, "第1关", "body", ThemeKit::Colour("goldLight"));

    struct Entry {
        const char* word;
        const char* icon;
        const char* caption;
        float x;
    };
    // One pass per entry makes the button, its caption and, for two of them, a badge. The word is
    // both the node name and the command sent.
    for (const Entry& e : {Entry{"daily", "icon_tick", "签到", -220}, Entry{"quest", "icon_star", "任务", 0},
                           Entry{"edit", "icon_plus", "编辑", 220}}) {
        // Kept to the bottom edge on any screen height.
        Button& b = ThemeKit::IconButton(e.word, &root->transform(), {e.x, -470}, 130, "red", e.icon, press(e.word));
        // Replaces the -470 given above. On a canvas 1280 high the place is the same, as -640 +
        // 170 = -470; at 1600 it becomes -800 + 170 = -630, still 170 from the edge.
        BottomAnchored(b.transform(), 170);
        // With its centre at 75 and a height of 50 the caption ends at 100, just under the button,
        // which begins at 170 - 65 = 105.
        GameObject* caption = ThemeKit::Anchored("caption", &root->transform(), {0.5f, 0}, {e.x, 75}, {180, 50});
        ThemeKit::Label(caption, e.caption, "body", ThemeKit::Colour("white"));
        // The editor entry has no badge. The std::string is needed because == on char pointers
        // would compare addresses.
        if (std::string(e.word) == "edit") continue;
        // Set 14 in from the top right corner, so the 34 wide badge sticks out by 17 - 14 = 3.
        GameObject* badge = ThemeKit::Anchored("badge", &b.transform(), {1, 1}, {-14, -14}, {34, 34});
        ThemeKit::Picture(badge, "badge_count").SetRaycastTarget(false);
        // Hidden until the window has something to report; it switches the badge through the field
        // set below.
        badge->SetActive(false);
        if (std::string(e.word) == "daily") {
            window.buttonDailyTips = badge;
        } else {
            window.buttonQuestTips = badge;
        }
    }
    return root;
}

}  // namespace templates
