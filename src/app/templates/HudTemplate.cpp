#include "app/templates/HudTemplate.h"

#include "app/templates/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/pool/BhvEasyPool.h"
#include "play/UIGameMain.h"
#include "ui/widgets/UIButtonGroup.h"
#include "ui/widgets/UIComboNumber.h"
#include "ui/widgets/UICustomBar.h"
#include "ui/widgets/UIImageNumber.h"

using namespace engine;

namespace templates {
namespace {

GameObject* Ribbon(const char* name, Transform* parent, Vector2 at, const char* text) {
    GameObject* ribbon = UiKit::Node(name, parent, at, {560, 130});
    UiKit::Picture(ribbon, "ribbon").SetRaycastTarget(false);
    GameObject* label = UiKit::Node("label", &ribbon->transform(), {0, 8}, {500, 90});
    UiKit::Label(label, text, "title", UiKit::Colour("textOnRed"));
    return ribbon;
}

void ItemButton(Transform* group, const char* word, const char* icon, float x) {
    GameObject* b = UiKit::Node(word, group, {x, 0}, {100, 100});
    UiKit::Picture(b, "button_round_gold");
    b->AddComponent<Button>();
    GameObject* glyph = UiKit::Node("icon", &b->transform(), {0, 3}, {64, 64});
    UiKit::Picture(glyph, icon).SetRaycastTarget(false);
    GameObject* count = UiKit::Anchored("count", &b->transform(), {1, 1}, {-6, -6}, {52, 38});
    UiKit::Picture(count, "badge_count").SetRaycastTarget(false);
    GameObject* label = UiKit::Stretch("label", &count->transform());
    UiKit::Label(label, "0", "tiny", UiKit::Colour("white"));
    // Shown instead of the stock when none is left: the item comes with a video.
    GameObject* bg = UiKit::Anchored("bg", &b->transform(), {0.5f, 0}, {0, 4}, {84, 32});
    GameObject* free = UiKit::Stretch("free", &bg->transform());
    UiKit::Picture(free, "button_green").SetRaycastTarget(false);
    GameObject* freeLabel = UiKit::Stretch("text", &free->transform());
    UiKit::Label(freeLabel, "免费", "tiny", UiKit::Colour("white"));
    free->SetActive(false);
    GameObject* caption = UiKit::Anchored("caption", &b->transform(), {1, 0.5f}, {50, 0}, {90, 40});
    UiKit::Label(caption, std::string(word) == "skin" ? "换肤" : "刷新", "small", UiKit::Colour("white"));
}

}  // namespace

GameObject* HudTemplate::Make(Transform* parent) {
    GameObject* root = UiKit::Stretch("UIGameMain", parent);
    auto& hud = root->AddComponent<UIGameMain>();
    Handle<UIGameMain> w(&hud);

    // The band under the top bar, 110 to 260 units from the top.
    GameObject* top = UiKit::Anchored("top", &root->transform(), {0.5f, 1}, {0, -185}, {680, 136});
    UiKit::Picture(top, "panel_inner").SetRaycastTarget(false);
    GameObject* level = UiKit::Node("level", &top->transform(), {-210, 30}, {200, 56});
    hud.levelText = &UiKit::Label(level, "关卡1", "heading", UiKit::Colour("brown"));
    GameObject* timer = UiKit::Node("timer", &top->transform(), {170, 30}, {200, 62});
    UiKit::Picture(timer, "button_red").SetRaycastTarget(false);
    GameObject* time = UiKit::Stretch("text", &timer->transform());
    hud.timerText = &UiKit::Label(time, "2:30", "number", UiKit::Colour("white"));
    GameObject* track = UiKit::Node("progress", &top->transform(), {-30, -34}, {520, 30});
    UiKit::Picture(track, "bar_bg").SetRaycastTarget(false);
    GameObject* fill = UiKit::Stretch("fill", &track->transform());
    Image& bar = UiKit::Picture(fill, "bar_fill");
    bar.SetRaycastTarget(false);
    bar.SetType(Image::Type::Filled);
    bar.SetFillMethod(FillMethod::Horizontal);
    bar.SetFillAmount(0);
    hud.levelProgressBar = &bar;
    GameObject* gold = UiKit::Node("goldIcon", &top->transform(), {270, -34}, {64, 64});
    UiKit::Picture(gold, "icon_star").SetRaycastTarget(false);
    hud.goldIcon = &gold->transform();

    // Stars fly from the board to the gold icon.
    GameObject* stars = UiKit::Stretch("stars", &root->transform());
    GameObject* star = UiKit::Node("star", &stars->transform(), {0, 0}, {48, 48});
    UiKit::Picture(star, "particle_star").SetRaycastTarget(false);
    hud.starPool = &stars->AddComponent<NxaUtils::BhvEasyPool>();

    GameObject* combo = UiKit::Anchored("combo", &root->transform(), {1, 1}, {-130, -340}, {220, 120});
    combo->AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    auto& counter = combo->AddComponent<UIComboNumber>();
    GameObject* shown = UiKit::Stretch("root", &combo->transform());
    for (const char* name : {"shadow", "face"}) {
        GameObject* link = UiKit::Stretch(name, &shown->transform());
        UiKit::Node("tens", &link->transform(), {-70, 10}, {48, 64})->AddComponent<Image>().SetRaycastTarget(false);
        UiKit::Node("units", &link->transform(), {-20, 10}, {48, 64})->AddComponent<Image>().SetRaycastTarget(false);
        UiKit::Node("word", &link->transform(), {60, 10}, {110, 50})->AddComponent<Image>().SetRaycastTarget(false);
        counter.links.push_back(&link->transform());
    }
    GameObject* comboBar = UiKit::Anchored("bar", &shown->transform(), {0, 0}, {10, 10}, {200, 12});
    comboBar->GetComponent<RectTransform>()->SetPivot({0, 0.5f});
    UiKit::Picture(comboBar, "bar_fill_red").SetRaycastTarget(false);
    auto& customBar = comboBar->AddComponent<UICustomBar>();
    customBar.maxWidth = 200;
    counter.customBar = &customBar;
    counter.root = shown;
    hud.comboNumber = &counter;

    GameObject* banner = Ribbon("levelNumberTips", &root->transform(), {0, 120}, "第1关");
    GameObject* digits = UiKit::Node("number", &banner->transform(), {0, -90}, {200, 60});
    UiKit::Node("digit", &digits->transform(), {0, 0}, {40, 60})->AddComponent<Image>().SetColor(Color::clear());
    digits->AddComponent<UIImageNumber>().maxNumber = 9999;
    banner->SetActive(false);
    hud.levelNumberTips = &banner->transform();
    GameObject* winner = Ribbon("winnerBoard", &root->transform(), {0, 160}, "恭喜过关");
    hud.winnerBoard = &winner->transform();

    // The item bar: the bottom 120 units.
    GameObject* items = UiKit::Anchored("items", &root->transform(), {0.5f, 0}, {0, 60}, {520, 110});
    ItemButton(&items->transform(), "skin", "icon_skin", -150);
    ItemButton(&items->transform(), "shuffle", "icon_shuffle", 110);
    auto& group = items->AddComponent<UIButtonGroup>();
    group.mode = UIButtonGroup::Mode::Name;
    group.OnButtonDown.AddListener([w](std::string word) {
        if (!w) return;
        w->OnButtonDown(word);
        w->OnUseItem(word);
    });
    hud.buttonGroup = &group;
    return root;
}

}  // namespace templates
