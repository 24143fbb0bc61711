/*
 * Assembles the combo counter: two identical rows of digit and word images, the sprites they can
 * show, and a time bar below. The images get no sprite here; the rows, sprite lists and bar are
 * handed to the UIComboNumber component, which relies on the order they are added in.
 */
#include "app/templates/ComboNumberKit.h"

#include "app/templates/ThemeKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/UIComboNumber.h"
#include "ui/widgets/UICustomBar.h"
#include "ui/widgets/UIRowLayout.h"

using namespace engine;

namespace templates {

std::vector<std::shared_ptr<const Sprite>> ComboNumberKit::Figures(const std::string& block) {
    std::vector<std::shared_ptr<const Sprite>> digits;
    for (int d = 0; d <= 9; ++d) digits.push_back(ThemeKit::Sprite("digit_" + block + "_" + std::to_string(d)));
    return digits;
}

UIComboNumber& ComboNumberKit::Build(GameObject* combo) {
    auto& counter = combo->AddComponent<UIComboNumber>();
    GameObject* shown = ThemeKit::Stretch("root", &combo->transform());
    // The shadow row comes first so that the face row draws over it; links[0] is the shadow and
    // links[1] the face.
    for (const char* name : {"shadow", "face"}) {
        GameObject* link = ThemeKit::Node(name, &shown->transform(), {0, 14}, {240, 64});
        // Moves the shadow 3 right and 5 down from the face's {0, 14}.
        if (std::string(name) == "shadow") link->GetComponent<RectTransform>()->SetAnchoredPosition({3, 9});
        link->AddComponent<UIRowLayout>().spacing = -6;
        for (const char* slot : {"tens", "units"})
            ThemeKit::Node(slot, &link->transform(), {0, 0}, {46, 64})->AddComponent<Image>().SetRaycastTarget(false);
        ThemeKit::Node("word", &link->transform(), {0, -8}, {130, 44})->AddComponent<Image>().SetRaycastTarget(false);
        counter.links.push_back(&link->transform());
    }
    // Ten figures a block, so digit d of block b is sprites[b * 10 + d]: a red 7 is 2 * 10 + 7 =
    // 27. The word for block b is spriteCombos[b].
    for (const char* block : {"gold", "orange", "red", "blue", "shadow"}) {
        for (auto& digit : Figures(block)) counter.sprites.push_back(digit);
        counter.spriteCombos.push_back(ThemeKit::Sprite(std::string("combo_") + block));
    }
    GameObject* track = ThemeKit::Anchored("track", &shown->transform(), {0.5f, 0}, {0, 14}, {204, 16});
    ThemeKit::Picture(track, "bar_bg").SetRaycastTarget(false);
    GameObject* bar = ThemeKit::Anchored("bar", &track->transform(), {0, 0.5f}, {2, 0}, {200, 12});
    // With the pivot at the left end, a change of width moves only the right end. The bar starts 2
    // inside the 204 wide track and is 200 wide, which leaves 2 on the right too.
    bar->GetComponent<RectTransform>()->SetPivot({0, 0.5f});
    ThemeKit::Picture(bar, "bar_fill_red").SetRaycastTarget(false);
    auto& customBar = bar->AddComponent<UICustomBar>();
    // Must match the bar's full width set above.
    customBar.maxWidth = 200;
    counter.customBar = &customBar;
    counter.root = shown;
    return counter;
}

}  // namespace templates
