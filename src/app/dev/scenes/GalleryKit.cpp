/*
 * Supplies the shared building blocks of the gallery pages: a titled page, numbered cells,
 * localized labels and buttons, and tickers. Page makes the grid that Cell later finds by name, so
 * a page must come from Page before cells are added. Cell returns the inner body, where callers
 * put their widgets and usually a ticker as well. Rows are first placed by fractions of the grid's
 * height, and SnapRows turns those into whole distances once the height is known.
 */
#include "app/dev/scenes/GalleryKit.h"

#include <cmath>

#include "app/dev/scenes/GalleryTicker.h"
#include "app/templates/ThemeKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/i18n/I18NText.h"

using namespace engine;
using templates::ThemeKit;

namespace app {
namespace {

constexpr float kTitleHeight = 56;
constexpr float kGap = 10;

}  // namespace

GameObject* GalleryKit::Page(const std::string& name, Transform* strip, const std::string& titleKey) {
    GameObject* page = GameObject::Create<RectTransform>(name, strip);
    auto* r = page->GetComponent<RectTransform>();
    // Placed from the strip's left edge by the page view; as tall as the view.
    r->SetAnchors({0, 0}, {0, 1});
    // The anchors already span the strip's height, so a height delta of 0 means exactly as tall as
    // the strip.
    r->SetSizeDelta({kPageWidth, 0});
    GameObject* title = ThemeKit::Anchored("title", &page->transform(), {0.5f, 1}, {0, -kTitleHeight / 2},
                                           {kPageWidth - 40, kTitleHeight});
    Localized(title, titleKey, "heading", ThemeKit::Colour("goldLight"));
    // The rows share out whatever height the page gets (less under a notch).
    GameObject* grid = ThemeKit::Stretch("grid", &page->transform());
    // Starts the grid right under the title, which takes up the top 56 units.
    grid->GetComponent<RectTransform>()->SetOffsetMax({0, -kTitleHeight});
    return page;
}

GameObject* GalleryKit::Cell(GameObject* page, int index, const std::string& widget, bool wide) {
    // Two cells to a row: index 3 is row 1, column 1. A wide cell spans both columns and is
    // centred, so it should be given an even index and the odd one after it left free.
    const int row = index / 2, column = index % 2;
    const float width = wide ? kCellWidth * 2 + kGap : kCellWidth;
    const float x = wide ? 0 : (column == 0 ? -1.0f : 1.0f) * (kCellWidth + kGap) / 2;
    // The middle of the row as a fraction from the bottom; if there were four rows, row 0 would
    // give 0.875.
    const float anchorY = 1 - (static_cast<float>(row) + 0.5f) / kRows;
    GameObject* cell =
        ThemeKit::Anchored(widget, page->transform().Find("grid"), {0.5f, anchorY}, {x, 0}, {width, kCellHeight});
    ThemeKit::Picture(cell, "panel_inner").SetRaycastTarget(false);
    GameObject* heading = ThemeKit::Anchored("name", &cell->transform(), {0.5f, 1}, {0, -18}, {width - 20, 32});
    ThemeKit::Label(heading, widget, "tiny", ThemeKit::Colour("redDark")).SetFontStyle(FontStyle::Bold);
    GameObject* body = ThemeKit::Stretch("body", &cell->transform());
    // The heading covers 2 to 34 units below the top edge, so the body begins at 36 and widgets
    // centred in it stay clear of the name.
    body->GetComponent<RectTransform>()->SetOffsetMax({0, -36});
    return body;
}

// Call it once for a page, after layout has given the grid its height. It reads the row from the
// fractional anchor and then replaces that anchor with the top edge, so a second call would find a
// distance of 0 for every cell. With a height of 1001 and an anchor of 0.875, the 125.125 from the
// top becomes 125.
void GalleryKit::SnapRows(GameObject* page) {
    Transform* grid = page->transform().Find("grid");
    auto* area = grid ? grid->gameObject().GetComponent<RectTransform>() : nullptr;
    if (area == nullptr) return;
    const float height = area->rect().height;
    for (Transform* cell : grid->GetChildren()) {
        auto* r = cell->gameObject().GetComponent<RectTransform>();
        const float fromTop = (1 - r->anchorMin().y) * height;
        r->SetAnchors({0.5f, 1}, {0.5f, 1});
        r->SetAnchoredPosition({r->anchoredPosition().x, -std::round(fromTop)});
    }
}

Text& GalleryKit::Localized(GameObject* go, const std::string& key, const std::string& role, Color colour,
                            TextAnchor align) {
    // The key is the label's text by the time the I18NText is added.
    Text& t = ThemeKit::Label(go, key, role, colour, align);
    go->AddComponent<NxaUtils::I18n::I18NText>();
    return t;
}

Button& GalleryKit::Button(const std::string& name, Transform* parent, Vector2 at, Vector2 size,
                           const std::string& colour, const std::string& key, std::function<void()> onClick) {
    // The engine's class needs its full name here, since plain Button means this method.
    engine::Button& b = ThemeKit::TextButton(name, parent, at, size, colour, key, std::move(onClick));
    // Relies on TextButton making a child called "label" that holds a Text; neither lookup is
    // checked.
    GameObject& label = b.transform().Find("label")->gameObject();
    label.GetComponent<Text>()->SetFontSize(ThemeKit::FontSize("small"));
    label.AddComponent<NxaUtils::I18n::I18NText>();
    return b;
}

// Adds a new ticker on each call, so one owner can carry several. The callback goes wherever the
// owner goes, and what it captures must last as long.
GalleryTicker& GalleryKit::Every(GameObject* owner, float seconds, std::function<void()> tick) {
    auto& t = owner->AddComponent<GalleryTicker>();
    t.period = seconds;
    t.onTick = std::move(tick);
    return t;
}

// An ordinary ticker with no waiting period, whose repeat flag is cleared straight after it is
// made.
GalleryTicker& GalleryKit::Once(GameObject* owner, std::function<void()> tick) {
    auto& t = Every(owner, 0, std::move(tick));
    t.repeat = false;
    return t;
}

}  // namespace app
