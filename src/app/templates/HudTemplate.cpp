/*
 * Builds the in-game HUD as a tree of nodes under the given parent and gives the UIGameMain on its
 * root pointers to the parts that change during play. The tree is made back to front: a node made
 * later draws over its earlier siblings, so the order of the blocks in Make is also the layering.
 * The pictures made here are switched off as raycast targets, apart from the round item buttons,
 * so that touches elsewhere pass through the HUD. A press on an item travels by node name from the
 * button group to UIGameMain.
 */
#include "app/templates/HudTemplate.h"

#include <string>
#include <vector>

#include "app/templates/ComboNumberKit.h"
#include "app/templates/ThemeKit.h"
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

// For a fixed text: the label is one 500-wide box, 30 units in from each end of the ribbon and
// raised by 8. LevelBanner can't use it because its number changes width.
GameObject* Ribbon(const char* name, Transform* parent, Vector2 at, const char* text) {
    GameObject* ribbon = ThemeKit::Node(name, parent, at, {560, 130});
    ThemeKit::Picture(ribbon, "ribbon").SetRaycastTarget(false);
    GameObject* label = ThemeKit::Node("label", &ribbon->transform(), {0, 8}, {500, 90});
    ThemeKit::Label(label, text, "title", ThemeKit::Colour("textOnRed"));
    return ribbon;
}

// The level banner: "第", the level in gold figures, "关", centred as one line on the ribbon.
GameObject* LevelBanner(Transform* parent) {
    GameObject* ribbon = ThemeKit::Node("levelNumberTips", parent, {0, 120}, {600, 150});
    ThemeKit::Picture(ribbon, "ribbon").SetRaycastTarget(false);
    // The line has no width of its own; the row layout sets prefix, number and suffix side by side
    // with 6 units between them.
    GameObject* line = ThemeKit::Node("line", &ribbon->transform(), {0, 12}, {0, 100});
    line->AddComponent<UIRowLayout>().spacing = 6;
    ThemeKit::Label(ThemeKit::Node("prefix", &line->transform(), {0, 0}, {64, 90}), "第", "title",
                    ThemeKit::Colour("textOnRed"));
    GameObject* number = ThemeKit::Node("number", &line->transform(), {0, 0}, {60, 84});
    ThemeKit::Node("digit", &number->transform(), {0, 0}, {60, 84})->AddComponent<Image>().SetRaycastTarget(false);
    // A row inside the row: the figures are laid out here first and fitWidth makes this node as
    // wide as they are, so the outer line can place the suffix after them. Four figures 60 wide at
    // a spacing of -10 take 4 * 60 - 3 * 10 = 210 units.
    auto& numberRow = number->AddComponent<UIRowLayout>();
    numberRow.spacing = -10;  // the figures' outlines may touch
    numberRow.fitWidth = true;
    auto& digits = number->AddComponent<UIImageNumber>();
    digits.maxNumber = 9999;
    digits.sprites = ComboNumberKit::Figures("gold");
    ThemeKit::Label(ThemeKit::Node("suffix", &line->transform(), {0, 0}, {64, 90}), "关", "title",
                    ThemeKit::Colour("textOnRed"));
    return ribbon;
}

// A round item button with its stock in a pill at the top right and its name on a plate under it.
void ItemButton(Transform* group, const char* word, const char* icon, const char* name, float x) {
    // The node's name is the word the listener in Make receives, since the group there runs in
    // Mode::Name, so renaming it changes what reaches OnUseItem. The button sits 12 above the
    // bar's middle to leave room for the name plate: its lower edge is at 12 - 48 = -36, and the
    // plate, centred 2 below that and 34 tall, ends at -55, the bottom edge of the 110-tall bar.
    GameObject* b = ThemeKit::Node(word, group, {x, 12}, {96, 96});
    // The one picture of the button that stays a raycast target; without it the button would have
    // nothing to be touched on.
    ThemeKit::Picture(b, "button_round_gold");
    b->AddComponent<Button>();
    GameObject* glyph = ThemeKit::Node("icon", &b->transform(), {0, 4}, {62, 62});
    ThemeKit::Picture(glyph, icon).SetRaycastTarget(false);
    GameObject* count = ThemeKit::Anchored("count", &b->transform(), {1, 1}, {-2, -10}, {62, 38});
    ThemeKit::Picture(count, "badge_pill").SetRaycastTarget(false);
    GameObject* label = ThemeKit::Stretch("label", &count->transform());
    ThemeKit::Label(label, "0", "tiny", ThemeKit::Colour("white")).SetFontStyle(FontStyle::Bold);
    // Shown over the stock when none is left: the item comes with a video.
    GameObject* bg = ThemeKit::Anchored("bg", &b->transform(), {1, 1}, {-2, -10}, {70, 38});
    // The holder has the same anchor and offset as the stock pill and is 70 wide against 62, so
    // this plate covers the pill completely when it is shown.
    GameObject* free = ThemeKit::Stretch("free", &bg->transform());
    ThemeKit::Picture(free, "button_green").SetRaycastTarget(false);
    GameObject* freeLabel = ThemeKit::Stretch("text", &free->transform());
    freeLabel->GetComponent<RectTransform>()->SetAnchoredPosition({0, 2});
    ThemeKit::Label(freeLabel, "免费", "tiny", ThemeKit::Colour("white")).SetFontStyle(FontStyle::Bold);
    // Only the inner node is hidden. The holder stays active, but it has no picture, so nothing
    // shows until this node is switched on.
    free->SetActive(false);
    GameObject* plate = ThemeKit::Anchored("caption", &b->transform(), {0.5f, 0}, {0, -2}, {112, 34});
    ThemeKit::Picture(plate, "bar_bg").SetRaycastTarget(false);
    ThemeKit::Label(ThemeKit::Stretch("text", &plate->transform()), name, "small", ThemeKit::Colour("goldLight"));
}

}  // namespace

GameObject* HudTemplate::Make(Transform* parent) {
    GameObject* root = ThemeKit::Stretch("UIGameMain", parent);
    auto& hud = root->AddComponent<UIGameMain>();
    // The press listener below keeps this handle and tests it on each call, so a press with no HUD
    // behind it does nothing.
    Handle<UIGameMain> w(&hud);

    // The band under the top bar, 110 to 260 units from the top.
    GameObject* top = ThemeKit::Anchored("top", &root->transform(), {0.5f, 1}, {0, -185}, {680, 136});
    ThemeKit::Picture(top, "panel_inner").SetRaycastTarget(false);
    // Positions inside the band count from its centre. The band is 136 tall and centred 185 from
    // the top, so it covers 117 to 253.
    GameObject* level = ThemeKit::Node("level", &top->transform(), {-210, 30}, {200, 56});
    hud.levelText = &ThemeKit::Label(level, "关卡1", "heading", ThemeKit::Colour("brown"));
    GameObject* timer = ThemeKit::Node("timer", &top->transform(), {170, 30}, {200, 62});
    ThemeKit::Picture(timer, "button_red").SetRaycastTarget(false);
    GameObject* time = ThemeKit::Stretch("text", &timer->transform());
    // The time here is only a starting text; later changes go through hud.timerText.
    hud.timerText = &ThemeKit::Label(time, "2:30", "number", ThemeKit::Colour("white"));
    hud.timerColour = ThemeKit::Colour("white");
    hud.timerWarningColour = ThemeKit::Colour("goldLight");
    // Shifted 30 to the left to make room for the star icon: the track ends at -30 + 260 = 230 and
    // the icon, 64 wide around 270, begins at 238.
    GameObject* track = ThemeKit::Node("progress", &top->transform(), {-30, -34}, {520, 30});
    ThemeKit::Picture(track, "bar_bg").SetRaycastTarget(false);
    GameObject* fill = ThemeKit::Stretch("fill", &track->transform());
    Image& bar = ThemeKit::Picture(fill, "bar_fill");
    bar.SetRaycastTarget(false);
    // A filled image draws only the share of itself given by the fill amount, so progress is one
    // number from 0 to 1 and the node keeps its size.
    bar.SetType(Image::Type::Filled);
    bar.SetFillMethod(FillMethod::Horizontal);
    bar.SetFillAmount(0);
    hud.levelProgressBar = &bar;
    GameObject* gold = ThemeKit::Node("goldIcon", &top->transform(), {270, -34}, {64, 64});
    ThemeKit::Picture(gold, "icon_star").SetRaycastTarget(false);
    hud.goldIcon = &gold->transform();

    // Stars fly from the board to the gold icon.
    GameObject* stars = ThemeKit::Stretch("stars", &root->transform());
    // The parent stretches over the whole HUD, so a star can be placed anywhere on it. Made after
    // the top band and before the counter, banners and items, the stars draw over the first and
    // under the others.
    GameObject* star = ThemeKit::Node("star", &stars->transform(), {0, 0}, {48, 48});
    ThemeKit::Picture(star, "particle_star").SetRaycastTarget(false);
    hud.starPool = &stars->AddComponent<NxaUtils::BhvEasyPool>();

    // The combo counter: a dark copy of the figures under the coloured ones, and the time left
    // as a shrinking bar. It sits between the item buttons, clear of the board and its ring.
    GameObject* combo = ThemeKit::Anchored("combo", &root->transform(), {0.5f, 0}, {0, 185}, {240, 110});
    // One group on the counter's root keeps every picture that Build makes below it from catching
    // touches, with no need to know them one by one.
    combo->AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    UIComboNumber& counter = ComboNumberKit::Build(combo);
    hud.comboNumber = &counter;

    GameObject* banner = LevelBanner(&root->transform());
    // Built hidden; the pointer stored next stays usable while the node is inactive.
    banner->SetActive(false);
    hud.levelNumberTips = &banner->transform();
    // The winner banner: the ribbon in a glow with three stars over it.
    GameObject* winner = ThemeKit::Node("winnerBoard", &root->transform(), {0, 160}, {600, 300});
    // The glow comes first so that it lies behind both the stars and the ribbon.
    GameObject* glow = ThemeKit::Node("glow", &winner->transform(), {0, 30}, {640, 400});
    ThemeKit::Picture(glow, "particle_glow", ThemeKit::Colour("goldLight")).SetRaycastTarget(false);
    struct Star {
        float x, y, size;
    };
    for (const Star& st : {Star{-120, 95, 90}, Star{120, 95, 90}, Star{0, 120, 120}}) {
        GameObject* starNode = ThemeKit::Node("star", &winner->transform(), {st.x, st.y}, {st.size, st.size});
        ThemeKit::Picture(starNode, "icon_star").SetRaycastTarget(false);
    }
    // Added after the stars, so it draws over their lower ends: the side stars reach down to 95 -
    // 45 = 50, while the ribbon reaches up to 65.
    Ribbon("ribbon", &winner->transform(), {0, 0}, "恭喜过关");
    hud.winnerBoard = &winner->transform();

    // The item bar: the bottom 120 units.
    GameObject* items = ThemeKit::Anchored("items", &root->transform(), {0.5f, 0}, {0, 60}, {520, 110});
    ItemButton(&items->transform(), "skin", "icon_skin", "换肤", -130);
    ItemButton(&items->transform(), "shuffle", "icon_shuffle", "刷新", 130);
    auto& group = items->AddComponent<UIButtonGroup>();
    group.mode = UIButtonGroup::Mode::Name;
    // Both calls get the same word, "skin" or "shuffle", and OnButtonDown runs before OnUseItem.
    group.OnButtonDown.AddListener([w](std::string word) {
        if (!w) return;
        w->OnButtonDown(word);
        w->OnUseItem(word);
    });
    hud.buttonGroup = &group;
    return root;
}

}  // namespace templates
