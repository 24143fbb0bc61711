/*
 * Fills one gallery page with eight cells of number, bar and timer widgets that need no input.
 * Five cells get a ticker that feeds new values, the text timer restarts itself from its finish
 * event, and the gold bar and the rolling message are only configured. Labels are added before the
 * code that fetches them with GetComponent<Text>, an order that has to stay. The callbacks hold
 * plain references or pointers to components under the body that owns the ticker.
 */
#include "app/dev/scenes/GalleryNumbersPage.h"

#include "foundation/random/PlatformRandom.h"

#include "app/dev/scenes/GalleryKit.h"
#include "app/templates/ComboNumberKit.h"
#include "app/templates/ThemeKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "ui/widgets/UIComboNumber.h"
#include "ui/widgets/UICustomBar.h"
#include "ui/widgets/UIGoldBar.h"
#include "ui/widgets/UIImageNumber.h"
#include "ui/widgets/UIRollCustom.h"
#include "ui/widgets/UIRollMessage.h"
#include "ui/widgets/UIRollNumber.h"
#include "ui/widgets/UIRowLayout.h"
#include "ui/widgets/UITextTimer.h"

using namespace engine;
using templates::ThemeKit;

namespace app {
namespace {

// The gallery's own dice: cosmetic only, never the game's seeded source.
float Roll(float min, float max) { return NxaUtils::PlatformRandom::Range(min, max); }

void RollNumbers(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 0, "UIRollNumber");
    // The helper captures by reference and is used only while this function runs; what the ticker
    // keeps is the returned pointers, copied into its closure.
    auto number = [&](const char* name, Vector2 at, UIRollNumber::VALUE_TYPE type, const char* role) {
        GameObject* go = ThemeKit::Node(name, &body->transform(), at, {320, 56});
        ThemeKit::Label(go, "", role, ThemeKit::Colour("brown"));
        auto& roll = go->AddComponent<UIRollNumber>();
        roll.valueType = type;
        roll.textLabel = go->GetComponent<Text>();
        return &roll;
    };
    UIRollNumber* grouped = number("grouped", {0, 26}, UIRollNumber::VALUE_TYPE::THOUSAND_SEPARATOR, "number");
    UIRollNumber* clock = number("timer", {0, -36}, UIRollNumber::VALUE_TYPE::TIMER_FULL, "body");
    GalleryKit::Every(body, 2.0f, [grouped, clock] {
        grouped->ScrollTo(Roll(0, 2'000'000));
        clock->ScrollTo(Roll(0, 90'000));
    });
}

void RollCustom(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 1, "UIRollCustom");
    GameObject* track = ThemeKit::Node("slider", &body->transform(), {0, 0}, {280, 30});
    ThemeKit::Picture(track, "bar_bg").SetRaycastTarget(false);
    GameObject* fill = ThemeKit::Stretch("fill", &track->transform());
    ThemeKit::Picture(fill, "bar_fill").SetRaycastTarget(false);
    auto& slider = track->AddComponent<Slider>();
    slider.SetFillRect(fill->GetComponent<RectTransform>());
    // The ticker's targets move the bar; a press or drag must not.
    slider.SetInteractable(false);
    auto& roll = track->AddComponent<UIRollCustom>();
    roll.lerpValue = 0.05f;
    // Targets start at 0.05, so the bar is never sent to empty.
    GalleryKit::Every(body, 2.0f, [&roll] { roll.ScrollTo(Roll(0.05f, 1)); });
}

void TextTimer(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 2, "UITextTimer");
    GameObject* go = ThemeKit::Node("timer", &body->transform(), {0, 0}, {320, 60});
    ThemeKit::Label(go, "", "number", ThemeKit::Colour("red"));
    auto& timer = go->AddComponent<UITextTimer>();
    timer.timeType = UITextTimer::TIMER_TYPE::TIMER_MS;
    timer.StartTimer(10, "", "gallery");
    // Restarting from the finish event loops the count of ten without a ticker. The listener sits
    // in the timer's own event, so it can refer to the timer directly.
    timer.finishEvents.AddListener([&timer] { timer.StartTimer(10, "", ""); });
}

void ImageNumber(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 3, "UIImageNumber");
    GameObject* number = ThemeKit::Node("number", &body->transform(), {0, 0}, {60, 84});
    ThemeKit::Node("digit", &number->transform(), {0, 0}, {60, 84})->AddComponent<Image>().SetRaycastTarget(false);
    auto& row = number->AddComponent<UIRowLayout>();
    // Negative spacing overlaps the figures: four of width 60 take 4 * 60 - 3 * 10 = 210.
    row.spacing = -10;
    row.fitWidth = true;
    auto& digits = number->AddComponent<UIImageNumber>();
    digits.maxNumber = 9999;
    digits.sprites = templates::ComboNumberKit::Figures("gold");
    // The remainder keeps the value within maxNumber. From 0 it runs 13, 104, 741, 5200, then
    // 36413 wraps to 6413, so the number of digits changes on the way.
    GalleryKit::Every(body, 0.5f, [&digits] { digits.SetValue((digits.Value() * 7 + 13) % 10000); });
}

void ComboNumber(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 4, "UIComboNumber");
    GameObject* combo = ThemeKit::Node("combo", &body->transform(), {0, -6}, {260, 120});
    auto& counter = templates::ComboNumberKit::Build(combo);
    GalleryKit::Every(body, 0.8f, [&counter] {
        // Tested before the step: a combo of 30 stays up for one tick, then Init runs ahead of the
        // next AddCombo.
        if (counter.combo >= 30) counter.Init();
        counter.AddCombo();
    });
}

void CustomBar(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 5, "UICustomBar");
    GameObject* track = ThemeKit::Node("track", &body->transform(), {0, 0}, {304, 28});
    ThemeKit::Picture(track, "bar_bg").SetRaycastTarget(false);
    // The bar is inset in its track: 304 - 300 leaves 2 at either end, 28 - 22 leaves 3 above and
    // below.
    GameObject* bar = ThemeKit::Anchored("bar", &track->transform(), {0, 0.5f}, {2, 0}, {300, 22});
    // Pivot on the left edge, so a change of width moves only the right end.
    bar->GetComponent<RectTransform>()->SetPivot({0, 0.5f});
    ThemeKit::Picture(bar, "bar_fill").SetRaycastTarget(false);
    auto& custom = bar->AddComponent<UICustomBar>();
    custom.maxWidth = 300;
    GalleryKit::Every(body, 0.1f, [&custom] {
        // Falls by 0.02 each tick; from 1 that is about 50 ticks, or five seconds. At 0.02 or less
        // it jumps back to 1, so the progress does not turn negative.
        custom.SetProgress(custom.Progress() <= 0.02f ? 1.0f : custom.Progress() - 0.02f);
        custom.Refresh();
    });
}

void GoldBar(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 6, "UIGoldBar");
    GameObject* line = ThemeKit::Node("gold", &body->transform(), {0, 0}, {300, 64});
    ThemeKit::Picture(ThemeKit::Node("coin", &line->transform(), {-110, 0}, {56, 56}), "icon_coin")
        .SetRaycastTarget(false);
    GameObject* value = ThemeKit::Node("value", &line->transform(), {30, 0}, {200, 56});
    ThemeKit::Label(value, "0", "number", ThemeKit::Colour("goldDark"), TextAnchor::MiddleLeft);
    auto& roll = value->AddComponent<UIRollNumber>();
    roll.textLabel = value->GetComponent<Text>();
    line->AddComponent<UIGoldBar>().type = UIGoldBar::Type::Gold;
}

void RollMessage(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 7, "UIRollMessage");
    GameObject* ticker = ThemeKit::Node("rollMessage", &body->transform(), {0, 0}, {320, 56});
    ThemeKit::Picture(ticker, "panel_inner").SetRaycastTarget(false);
    // Clips the line to the ticker's 320, the same figure given to `width` below.
    ticker->AddComponent<RectMask2D>();
    GameObject* line = ThemeKit::Node("line", &ticker->transform(), {0, 0}, {300, 50});
    auto& roll = ticker->AddComponent<UIRollMessage>();
    roll.scrollText = &ThemeKit::Label(line, "", "tiny", ThemeKit::Colour("brown"));
    roll.width = 320;
}

}  // namespace

void GalleryNumbersPage::Build(Transform* strip) {
    GameObject* page = GalleryKit::Page("numbers", strip, "^page_numbers");
    RollNumbers(page);
    RollCustom(page);
    TextTimer(page);
    ImageNumber(page);
    ComboNumber(page);
    CustomBar(page);
    GoldBar(page);
    RollMessage(page);
}

}  // namespace app
