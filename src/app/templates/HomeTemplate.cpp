#include "app/templates/HomeTemplate.h"

#include "app/templates/UiKit.h"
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

void BottomAnchored(Transform& t, float fromBottom) {
    auto& r = dynamic_cast<RectTransform&>(t);
    const float x = r.anchoredPosition().x;
    r.SetAnchors({0.5f, 0}, {0.5f, 0});
    r.SetAnchoredPosition({x, fromBottom});
}

}  // namespace

GameObject* HomeTemplate::Make(Transform* parent) {
    GameObject* root = UiKit::Stretch("UIGameHome", parent);
    root->AddComponent<CanvasGroup>();
    // The top bar (opened before the home) stays visible and reachable in the band above.
    GameObject* background = UiKit::Stretch("background", &root->transform());
    background->GetComponent<RectTransform>()->SetOffsetMax({0, -kTopBand});
    UiKit::HomeBackground(background);
    background->AddComponent<UIFullBleed>().spreadTop = false;
    auto& window = root->AddComponent<UIGameHome>();
    Handle<UIGameHome> w(&window);
    auto press = [w](const char* word) {
        return [w, word] {
            if (w) w->OnButtonDown(word);
        };
    };

    // The title drops in to the window's centre; its pieces sit above that.
    GameObject* title = UiKit::Stretch("title", &root->transform());
    GameObject* ribbon = UiKit::Node("ribbon", &title->transform(), {0, 300}, {620, 150});
    UiKit::Picture(ribbon, "ribbon").SetRaycastTarget(false);
    GameObject* name = UiKit::Node("name", &ribbon->transform(), {0, 10}, {560, 110});
    UiKit::Label(name, "连连消", "title", UiKit::Colour("textOnRed")).SetFontSize(80);
    GameObject* slogan = UiKit::Node("slogan", &title->transform(), {0, 190}, {560, 50});
    UiKit::Label(slogan, "连一连 消一消 红包拿不停", "body", UiKit::Colour("goldLight"));
    window.title = &title->transform();

    // The ticker clips its line to its box.
    GameObject* ticker = UiKit::Anchored("rollMessage", &root->transform(), {0.5f, 1}, {0, -140}, {580, 56});
    UiKit::Picture(ticker, "panel_inner").SetRaycastTarget(false);
    ticker->AddComponent<RectMask2D>();
    GameObject* line = UiKit::Node("line", &ticker->transform(), {0, 0}, {560, 50});
    auto& roll = ticker->AddComponent<UIRollMessage>();
    roll.scrollText = &UiKit::Label(line, "", "small", UiKit::Colour("brown"));
    roll.width = 580;

    // A red packet in a glow between the title and the start button: what the game is about. It
    // holds the player's cash: the balance is written on it and a tap opens the withdraw screen.
    GameObject* glow = UiKit::Node("glow", &root->transform(), {0, 40}, {420, 420});
    UiKit::Picture(glow, "particle_glow", UiKit::Colour("goldLight")).SetRaycastTarget(false);
    GameObject* packet = UiKit::Node("redpacket", &glow->transform(), {0, 0}, {200, 250});
    UiKit::Picture(packet, "redpacket_home");
    packet->AddComponent<Button>().onClick().AddListener(press("redpacket"));
    GameObject* balance = UiKit::Node("balance", &packet->transform(), {0, -70}, {190, 44});
    window.balanceText = &UiKit::Label(balance, "0.00元", "body", UiKit::Colour("goldLight"));
    window.balanceText->SetRaycastTarget(false);

    UiKit::TextButton("start", &root->transform(), {0, -230}, {440, 140}, "gold", "开始游戏", press("start"))
        .transform()
        .Find("label")
        ->gameObject()
        .GetComponent<Text>()
        ->SetFontSize(UiKit::FontSize("heading"));
    // The level the button starts, under it.
    GameObject* level = UiKit::Node("level", &root->transform(), {0, -330}, {300, 44});
    window.levelText = &UiKit::Label(level, "第1关", "body", UiKit::Colour("goldLight"));

    struct Entry {
        const char* word;
        const char* icon;
        const char* caption;
        float x;
    };
    for (const Entry& e : {Entry{"daily", "icon_tick", "签到", -220}, Entry{"quest", "icon_star", "任务", 0},
                           Entry{"edit", "icon_plus", "编辑", 220}}) {
        // Kept to the bottom edge on any screen height.
        Button& b = UiKit::IconButton(e.word, &root->transform(), {e.x, -470}, 130, "red", e.icon, press(e.word));
        BottomAnchored(b.transform(), 170);
        GameObject* caption = UiKit::Anchored("caption", &root->transform(), {0.5f, 0}, {e.x, 75}, {180, 50});
        UiKit::Label(caption, e.caption, "body", UiKit::Colour("white"));
        if (std::string(e.word) == "edit") continue;
        GameObject* badge = UiKit::Anchored("badge", &b.transform(), {1, 1}, {-14, -14}, {34, 34});
        UiKit::Picture(badge, "badge_count").SetRaycastTarget(false);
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
