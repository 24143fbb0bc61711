#include "app/templates/HudTemplate.h"

#include <string>
#include <vector>

#include "app/templates/ComboNumberKit.h"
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
#include "ui/widgets/UIRowLayout.h"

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

// The level banner: "第", the level in gold figures, "关", centred as one line on the ribbon.
GameObject* LevelBanner(Transform* parent) {
    GameObject* ribbon = UiKit::Node("levelNumberTips", parent, {0, 120}, {600, 150});
    UiKit::Picture(ribbon, "ribbon").SetRaycastTarget(false);
    GameObject* line = UiKit::Node("line", &ribbon->transform(), {0, 12}, {0, 100});
    line->AddComponent<UIRowLayout>().spacing = 6;
    UiKit::Label(UiKit::Node("prefix", &line->transform(), {0, 0}, {64, 90}), "第", "title",
                 UiKit::Colour("textOnRed"));
    GameObject* number = UiKit::Node("number", &line->transform(), {0, 0}, {60, 84});
    UiKit::Node("digit", &number->transform(), {0, 0}, {60, 84})->AddComponent<Image>().SetRaycastTarget(false);
    auto& numberRow = number->AddComponent<UIRowLayout>();
    numberRow.spacing = -10;  // the figures' outlines may touch
    numberRow.fitWidth = true;
    auto& digits = number->AddComponent<UIImageNumber>();
    digits.maxNumber = 9999;
    digits.sprites = ComboNumberKit::Figures("gold");
    UiKit::Label(UiKit::Node("suffix", &line->transform(), {0, 0}, {64, 90}), "关", "title",
                 UiKit::Colour("textOnRed"));
    return ribbon;
}

// A round item button with its stock in a pill at the top right and its name on a plate under it.
void ItemButton(Transform* group, const char* word, const char* icon, const char* name, float x) {
    GameObject* b = UiKit::Node(word, group, {x, 12}, {96, 96});
    UiKit::Picture(b, "button_round_gold");
    b->AddComponent<Button>();
    GameObject* glyph = UiKit::Node("icon", &b->transform(), {0, 4}, {62, 62});
    UiKit::Picture(glyph, icon).SetRaycastTarget(false);
    GameObject* count = UiKit::Anchored("count", &b->transform(), {1, 1}, {-2, -10}, {62, 38});
    UiKit::Picture(count, "badge_pill").SetRaycastTarget(false);
    GameObject* label = UiKit::Stretch("label", &count->transform());
    UiKit::Label(label, "0", "tiny", UiKit::Colour("white")).SetFontStyle(FontStyle::Bold);
    // Shown over the stock when none is left: the item comes with a video.
    GameObject* bg = UiKit::Anchored("bg", &b->transform(), {1, 1}, {-2, -10}, {70, 38});
    GameObject* free = UiKit::Stretch("free", &bg->transform());
    UiKit::Picture(free, "button_green").SetRaycastTarget(false);
    GameObject* freeLabel = UiKit::Stretch("text", &free->transform());
    freeLabel->GetComponent<RectTransform>()->SetAnchoredPosition({0, 2});
    UiKit::Label(freeLabel, "免费", "tiny", UiKit::Colour("white")).SetFontStyle(FontStyle::Bold);
    free->SetActive(false);
    GameObject* plate = UiKit::Anchored("caption", &b->transform(), {0.5f, 0}, {0, -2}, {112, 34});
    UiKit::Picture(plate, "bar_bg").SetRaycastTarget(false);
    UiKit::Label(UiKit::Stretch("text", &plate->transform()), name, "small", UiKit::Colour("goldLight"));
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
    hud.timerColour = UiKit::Colour("white");
    hud.timerWarningColour = UiKit::Colour("goldLight");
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

    // The combo counter: a dark copy of the figures under the coloured ones, and the time left
    // as a shrinking bar. It sits between the item buttons, clear of the board and its ring.
    GameObject* combo = UiKit::Anchored("combo", &root->transform(), {0.5f, 0}, {0, 185}, {240, 110});
    combo->AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    UIComboNumber& counter = ComboNumberKit::Build(combo);
    hud.comboNumber = &counter;

    GameObject* banner = LevelBanner(&root->transform());
    banner->SetActive(false);
    hud.levelNumberTips = &banner->transform();
    // The winner banner: the ribbon in a glow with three stars over it.
    GameObject* winner = UiKit::Node("winnerBoard", &root->transform(), {0, 160}, {600, 300});
    GameObject* glow = UiKit::Node("glow", &winner->transform(), {0, 30}, {640, 400});
    UiKit::Picture(glow, "particle_glow", UiKit::Colour("goldLight")).SetRaycastTarget(false);
    struct Star {
        float x, y, size;
    };
    for (const Star& st : {Star{-120, 95, 90}, Star{120, 95, 90}, Star{0, 120, 120}}) {
        GameObject* starNode = UiKit::Node("star", &winner->transform(), {st.x, st.y}, {st.size, st.size});
        UiKit::Picture(starNode, "icon_star").SetRaycastTarget(false);
    }
    Ribbon("ribbon", &winner->transform(), {0, 0}, "恭喜过关");
    hud.winnerBoard = &winner->transform();

    // The item bar: the bottom 120 units.
    GameObject* items = UiKit::Anchored("items", &root->transform(), {0.5f, 0}, {0, 60}, {520, 110});
    ItemButton(&items->transform(), "skin", "icon_skin", "换肤", -130);
    ItemButton(&items->transform(), "shuffle", "icon_shuffle", "刷新", 130);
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
