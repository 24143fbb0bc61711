/*
 * Fills one gallery page with six cells, each showing a layout, screen-fit or input widget set up
 * in code. Build makes the page and passes it to one function per cell; the index written in that
 * function, not the order of the calls, picks the cell's place. Moving or refreshed demos hang a
 * ticker on the cell's body, and its callback works on components below that same body, captured
 * by reference. The safe-area panel lies outside the page, so its cell reaches it through a
 * handle.
 */
#include "app/dev/scenes/GalleryLayoutPage.h"

#include <cmath>
#include <cstdio>

#include "app/dev/scenes/GalleryKit.h"
#include "app/templates/ThemeKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/UICanvasFit.h"
#include "ui/widgets/UICircleLayout.h"
#include "ui/widgets/UIGridPattern.h"
#include "ui/widgets/UIInputCounter.h"
#include "ui/widgets/UILayoutFill.h"
#include "ui/widgets/UIRowLayout.h"
#include "ui/widgets/UISafeArea.h"

using namespace engine;
using templates::ThemeKit;

namespace app {
namespace {

void GridPattern(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 0, "UIGridPattern");
    GameObject* grid = ThemeKit::Node("grid", &body->transform(), {0, -4}, {140, 140});
    ThemeKit::Picture(ThemeKit::Node("cell", &grid->transform(), {0, 0}, {30, 30}), "icon_star")
        .SetRaycastTarget(false);
    auto& pattern = grid->AddComponent<UIGridPattern>();
    pattern.gridSize = 36;
    pattern.LoadFromData(pattern.pattern, 0);
    struct Shape {
        const char* pattern;
        int angle;
    };
    // Static, so the ticker's callback can read the table without capturing it. The pattern
    // "110,011" is listed twice, at 0 and 90, to show the angle at work.
    static const Shape shapes[] = {{"111,000,111", 0}, {"010,111,010", 0}, {"110,011", 0},
                                   {"110,011", 90},    {"1111", 0},        {"100,110,111", 180}};
    // Shared because std::function copies its closure, and copies must step the same count. It
    // moves on before the load: ticks show entries 1 to 5, then (5 + 1) % 6 brings back 0.
    auto next = std::make_shared<int>(0);
    GalleryKit::Every(body, 1.2f, [&pattern, next] {
        *next = (*next + 1) % 6;
        pattern.LoadFromData(shapes[*next].pattern, shapes[*next].angle);
    });
}

void CircleLayout(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 1, "UICircleLayout");
    GameObject* ring = ThemeKit::Node("ring", &body->transform(), {0, -4}, {140, 140});
    auto& layout = ring->AddComponent<UICircleLayout>();
    layout.radius = 56;
    layout.lookAtToPivot = true;
    for (int i = 0; i < 6; ++i)
        ThemeKit::Picture(ThemeKit::Node("arrow", &ring->transform(), {0, 0}, {30, 30}), "icon_hand")
            .SetRaycastTarget(false);
    // The arrows were all created at {0, 0}, so the layout runs now, with the last child in place,
    // instead of waiting for the first tick.
    layout.ManualUpdateLayout();
    GalleryKit::Every(body, 0.05f, [&layout] {
        layout.offset += 3;
        layout.ManualUpdateLayout();
    });
}

void LayoutFill(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 2, "UILayoutFill · UIRowLayout");
    GameObject* row = ThemeKit::Node("row", &body->transform(), {0, 0}, {300, 60});
    ThemeKit::Picture(ThemeKit::Node("coin", &row->transform(), {0, 0}, {40, 40}), "icon_coin").SetRaycastTarget(false);
    // Six coins of 40 with five gaps of 8 take 280, which fits the row's 300.
    row->AddComponent<UILayoutFill>().maxCount = 6;
    row->AddComponent<UIRowLayout>().spacing = 8;
}

void CanvasFit(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 3, "UICanvasFit");
    GameObject* info = ThemeKit::Node("info", &body->transform(), {0, 0}, {320, 120});
    Text& text = ThemeKit::Label(info, "", "small", ThemeKit::Colour("brown"));
    GalleryKit::Every(body, 0.5f, [&text] {
        char line[96];
        // Read anew on each tick; without an instance the line also reads "false".
        const UICanvasFit* fit = UICanvasFit::Instance;
        std::snprintf(line, sizeof line, "width / height %.3f\nisMatchedHeightFull %s",
                      UICanvasFit::GetScreenRatioVertical(), fit && fit->isMatchedHeightFull ? "true" : "false");
        text.SetText(line);
    });
}

void SafeArea(GameObject* page, const UISafeArea* area) {
    GameObject* body = GalleryKit::Cell(page, 4, "UISafeArea");
    GameObject* info = ThemeKit::Node("info", &body->transform(), {0, 0}, {320, 120});
    Text& text = ThemeKit::Label(info, "", "small", ThemeKit::Colour("brown"));
    Handle<const UISafeArea> shown(area);
    // Waits for the first frame, when the scene is awake; a panel gone by then leaves the label
    // empty.
    GalleryKit::Once(body, [&text, shown] {
        const UISafeArea* a = shown.get();
        if (a == nullptr) return;
        char line[128];
        // A covered top is a negative edgeRect.top, so the signs are dropped: -44 prints as "top
        // 44".
        std::snprintf(line, sizeof line, "top %.0f  bottom %.0f\nleft %.0f  right %.0f\nIsIPhoneX %s",
                      std::fabs(a->edgeRect.top), std::fabs(a->edgeRect.bottom), std::fabs(a->edgeRect.left),
                      std::fabs(a->edgeRect.right), UISafeArea::IsIPhoneX() ? "true" : "false");
        text.SetText(line);
    });
}

void InputCounter(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 5, "UIInputCounter");
    GameObject* counter = ThemeKit::Node("counter", &body->transform(), {0, 0}, {320, 80});
    // No callbacks here: the counter gets both buttons through buttonLeft and buttonRight.
    engine::Button& minus = ThemeKit::TextButton("minus", &counter->transform(), {-115, 0}, {70, 64}, "red", "-", {});
    engine::Button& plus = ThemeKit::TextButton("plus", &counter->transform(), {115, 0}, {70, 64}, "gold", "+", {});
    GameObject* box = ThemeKit::Node("field", &counter->transform(), {0, 0}, {150, 64});
    ThemeKit::Picture(box, "panel");
    auto& field = box->AddComponent<InputField>();
    field.SetContentType(InputField::ContentType::IntegerNumber);
    field.SetCharacterLimit(4);
    GameObject* shown = ThemeKit::Stretch("text", &box->transform());
    field.SetTextComponent(&ThemeKit::Label(shown, "0", "number", ThemeKit::Colour("brown")));
    auto& c = counter->AddComponent<UIInputCounter>();
    c.buttonLeft = &minus;
    c.buttonRight = &plus;
    c.numberField = &field;
    c.max = 99;
    // Comes last, once the field and the limit of 99 are set.
    c.SetCounter(12);
}

}  // namespace

void GalleryLayoutPage::Build(Transform* strip, const UISafeArea* safeArea) {
    GameObject* page = GalleryKit::Page("layout", strip, "^page_layout");
    GridPattern(page);
    CircleLayout(page);
    LayoutFill(page);
    CanvasFit(page);
    SafeArea(page, safeArea);
    InputCounter(page);
}

}  // namespace app
