/*
 * Fills one gallery page with six bar widgets, each in its own cell and most of them kept moving
 * by a ticker. Build makes the page, then each function claims a fixed cell number, builds the
 * images its widget needs, hooks them up and starts the demonstration. The ticker sits on the
 * cell's body, above the widget it drives. Some callbacks hold plain references and depend on that
 * nesting, while others go through a Handle and check it before use. Hand-pressed buttons and
 * tickers write the same progress value, so either can carry on from where the other left it.
 */
#include "app/dev/scenes/GalleryBarsPage.h"

#include "app/dev/scenes/GalleryKit.h"
#include "app/templates/ThemeKit.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "ui/widgets/UIAmountBar.h"
#include "ui/widgets/UIAmountLerpBar.h"
#include "ui/widgets/UIAnimateBar.h"
#include "ui/widgets/UIProgressAmount.h"
#include "ui/widgets/UISineColor.h"
#include "ui/widgets/UISliderPin.h"
#include "ui/widgets/UISwitchChild.h"

using namespace engine;
using templates::ThemeKit;

namespace app {
namespace {

// Diagonal gold stripes, one square tile of them: the animated bar repeats it along its length.
std::shared_ptr<const Texture> Stripes() {
    // Built on the first call and shared afterwards, so opening the page again does not paint the
    // pixels a second time.
    static const std::shared_ptr<const Texture> tile = [] {
        auto t = std::make_shared<Texture>();
        t->name = "gallery_stripes";
        t->width = t->height = 32;
        // Four bytes a pixel, in the order red, green, blue, alpha.
        t->pixels.resize(32 * 32 * 4);
        const Color light = ThemeKit::Colour("gold"), dark = ThemeKit::Colour("goldDark");
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // Each stripe is 8 pixels wide along a row: x + y from 0 to 7 is light, 8 to 15
                // dark, 16 light again. The pattern repeats every 16 pixels, which divides 32, so
                // neighbouring tiles join without a seam.
                const Color c = ((x + y) / 8) % 2 == 0 ? light : dark;
                std::uint8_t* p = &t->pixels[static_cast<size_t>(y * 32 + x) * 4];
                // Channels go from 0..1 to a byte by truncation, so 0.5 becomes 127. Alpha is
                // fixed at 255 whatever the theme colour holds.
                p[0] = static_cast<std::uint8_t>(c.r * 255), p[1] = static_cast<std::uint8_t>(c.g * 255);
                p[2] = static_cast<std::uint8_t>(c.b * 255), p[3] = 255;
            }
        return std::shared_ptr<const Texture>(t);
    }();
    return tile;
}

// A horizontally filled bar image over the whole of `parent`, inset by `inset`.
Image& FillOver(const std::string& name, Transform* parent, const std::string& sprite, Color colour, float inset) {
    GameObject* go = ThemeKit::Stretch(name, parent);
    auto* r = go->GetComponent<RectTransform>();
    // The minimum corner moves in and the maximum corner moves back by the same amount, so a 300 x
    // 30 track with an inset of 4 leaves a 292 x 22 fill.
    r->SetOffsetMin({inset, inset});
    r->SetOffsetMax({-inset, -inset});
    Image& img = ThemeKit::Picture(go, sprite, colour);
    img.SetRaycastTarget(false);
    img.SetType(Image::Type::Filled);
    img.SetFillMethod(FillMethod::Horizontal);
    img.SetFillOrigin(0);
    return img;
}

// Two rows of six lie over each other, dark discs for the capacity and stars for the current
// count. Each row has its own switch that works by count, and the amount bar is given both.
void AmountBar(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 0, "UIAmountBar");
    GameObject* bar = ThemeKit::Node("bar", &body->transform(), {0, 0}, {500, 56});
    ThemeKit::Picture(bar, "bar_bg").SetRaycastTarget(false);
    auto slots = [&](const char* name, const char* sprite, Vector2 size) {
        GameObject* row = ThemeKit::Stretch(name, &bar->transform());
        for (int i = 0; i < 6; ++i) {
            // Slots are anchored to the bar's left edge at 30, 70 and so on up to 230. The 40
            // between them is the same step as offsetWidth below, so the two must change together.
            GameObject* slot = ThemeKit::Anchored("slot", &row->transform(), {0, 0.5f}, {30.0f + 40 * i, 0}, size);
            ThemeKit::Picture(slot, sprite).SetRaycastTarget(false);
        }
        auto& sw = row->AddComponent<UISwitchChild>();
        sw.mode = UISwitchChild::MODE::DISPLAY_COUNT;
        return &sw;
    };
    // The discs are made before the stars, so the stars are the later siblings.
    UISwitchChild* shown = slots("slots", "disc_dark", {34, 34});
    UISwitchChild* filled = slots("filled", "icon_star", {30, 30});
    auto& amount = bar->AddComponent<UIAmountBar>();
    amount.amountSwitchChild = shown;
    amount.indexSwitchChild = filled;
    amount.minWidth = 30;
    amount.offsetWidth = 40;
    // Equal to the six slots made in each row; a higher limit would ask for slots that do not
    // exist.
    amount.maxCountLimit = 6;
    amount.SetMaxCount(6);
    amount.SetCurCount(2);
    GalleryKit::Every(body, 0.7f, [&amount] {
        // From 2 of 6, four ticks fill the bar and the fifth makes it 0 of 4. Four more ticks fill
        // that, and the next one returns to 0 of 6, so both widths are shown in turn.
        if (amount.curCount() < amount.maxCount()) {
            amount.SetCurCount(amount.curCount() + 1);
        } else {
            amount.SetMaxCount(amount.maxCount() == 6 ? 4 : 6);
            amount.SetCurCount(0);
        }
    });
}

// The trail is made first and the front second, so the front is the later sibling. The buttons and
// the ticker only write a progress value; the movement of the two fills is left to the widget.
void LerpBar(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 1, "UIAmountLerpBar");
    GameObject* track = ThemeKit::Node("track", &body->transform(), {0, 10}, {300, 30});
    Image& bg = ThemeKit::Picture(track, "bar_bg");
    bg.SetRaycastTarget(false);
    auto& bar = track->AddComponent<UIAmountLerpBar>();
    bar.mBgBar = &bg;
    bar.mColorBar1 = &FillOver("trail", &track->transform(), "white", Color::white(), 4);
    bar.mColorBar2 = &FillOver("front", &track->transform(), "bar_fill", Color::white(), 4);
    bar.damageColor = ThemeKit::Colour("redLight");
    bar.healColor = ThemeKit::Colour("green");
    // The callbacks keep a handle instead of a pointer and ask it each time, so a press or tick
    // after the bar is gone does nothing.
    Handle<UIAmountLerpBar> shown(&bar);
    GalleryKit::Button("hit", &body->transform(), {-75, -44}, {130, 48}, "red", "^hit", [shown] {
        // Clamped at zero: from 0.1 a hit gives 0, not -0.2.
        if (UIAmountLerpBar* b = shown.get()) b->progress = std::max(0.0f, b->progress - 0.3f);
    });
    GalleryKit::Button("heal", &body->transform(), {75, -44}, {130, 48}, "green", "^fill", [shown] {
        if (UIAmountLerpBar* b = shown.get()) b->progress = 1;
    });
    GalleryKit::Every(body, 1.5f, [shown] {
        // Left alone, the value runs 1, 0.7, 0.4, 0.1 and then jumps back to 1, because 0.1 is
        // below the 0.2 limit.
        if (UIAmountLerpBar* b = shown.get()) b->progress = b->progress < 0.2f ? 1.0f : b->progress - 0.3f;
    });
}

// The track itself serves as the background layer, with the bottom and top fills as its children.
// All three use the plain white sprite, and the five theme colours are handed to the component.
void ProgressAmount(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 2, "UIProgressAmount");
    GameObject* track = ThemeKit::Node("track", &body->transform(), {0, 10}, {300, 30});
    Image& bg = ThemeKit::Picture(track, "white");
    bg.SetRaycastTarget(false);
    auto& amount = track->AddComponent<UIProgressAmount>();
    amount.imageBg = &bg;
    amount.imageBottom = &FillOver("bottom", &track->transform(), "white", Color::white(), 4);
    amount.imageTop = &FillOver("top", &track->transform(), "white", Color::white(), 4);
    amount.colorBg = ThemeKit::Colour("greyDark");
    amount.colorDanger = ThemeKit::Colour("red");
    amount.colorHeal = ThemeKit::Colour("green");
    amount.colorReduce = ThemeKit::Colour("gold");
    amount.colorIncrease = ThemeKit::Colour("goldLight");
    // As with the lerp bar, the callbacks reach the widget through a handle and skip their work
    // once it is gone.
    Handle<UIProgressAmount> shown(&amount);
    GalleryKit::Button("hit", &body->transform(), {-75, -44}, {130, 48}, "red", "^hit", [shown] {
        if (UIProgressAmount* a = shown.get()) a->progress = std::max(0.0f, a->progress - 0.25f);
    });
    GalleryKit::Button("heal", &body->transform(), {75, -44}, {130, 48}, "green", "^fill", [shown] {
        if (UIProgressAmount* a = shown.get()) a->progress = 1;
    });
    // Down into the danger range and up again, so the pulse shows.
    GalleryKit::Every(body, 1.5f, [shown] {
        if (UIProgressAmount* a = shown.get()) a->progress = a->progress <= 0.2f ? 1.0f : a->progress - 0.3f;
    });
}

void AnimateBar(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 3, "UIAnimateBar");
    GameObject* track = ThemeKit::Node("track", &body->transform(), {0, 0}, {300, 34});
    ThemeKit::Picture(track, "bar_bg").SetRaycastTarget(false);
    GameObject* stripes = ThemeKit::Anchored("stripes", &track->transform(), {0, 0.5f}, {4, 0}, {292, 26});
    // With the pivot on the left edge, the anchored offset of 4 places that edge and a change of
    // width moves only the right end. The 292 units leave 4 free at both ends of the 300 track.
    stripes->GetComponent<RectTransform>()->SetPivot({0, 0.5f});
    auto& raw = stripes->AddComponent<RawImage>();
    raw.SetTexture(Stripes());
    // One texture repeat for each 26 units of length, the strip's own height, keeps the stripe
    // tile square: 292 / 26 is about 11.2 repeats.
    raw.SetUvRect({0, 0, 292.0f / 26, 1});
    raw.SetRaycastTarget(false);
    auto& bar = track->AddComponent<UIAnimateBar>();
    bar.m_barUI = &raw;
    bar.m_speed = 0.004f;
    // Adding 0.02 every tenth of a second takes the bar from 0.1 to full in about 4.5 seconds,
    // then it drops back to 0.1.
    GalleryKit::Every(body, 0.1f,
                      [&bar] { bar.SetFillAmount(bar.FillAmount() >= 1 ? 0.1f : bar.FillAmount() + 0.02f); });
}

void SliderPin(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 4, "UISliderPin");
    GameObject* track = ThemeKit::Node("slider", &body->transform(), {0, -14}, {280, 24});
    // Raycasts are not switched off here, unlike on the fill and the pin, so the track remains the
    // part of the slider that pointers can hit.
    ThemeKit::Picture(track, "bar_bg");
    GameObject* area = ThemeKit::Stretch("fillArea", &track->transform());
    GameObject* fill = ThemeKit::Stretch("fill", &area->transform());
    ThemeKit::Picture(fill, "bar_fill").SetRaycastTarget(false);
    auto& slider = track->AddComponent<Slider>();
    slider.SetFillRect(fill->GetComponent<RectTransform>());
    slider.SetValue(0.4f);
    GameObject* pin = ThemeKit::Node("pin", &track->transform(), {0, 36}, {44, 44});
    ThemeKit::Picture(pin, "icon_redpacket").SetRaycastTarget(false);
    pin->AddComponent<UISliderPin>().slider = &slider;
    // The direction has to live on after this function returns and between ticks, so the callback
    // owns it through a shared pointer.
    auto rising = std::make_shared<bool>(true);
    GalleryKit::Every(body, 0.05f, [&slider, rising] {
        float v = slider.value() + (*rising ? 0.01f : -0.01f);
        // The direction flips on the step that reaches an end and takes effect on the next tick.
        // From 0.4 the first climb needs about 60 steps, or 3 seconds; a full sweep takes about 5.
        if (v >= 1 || v <= 0) *rising = !*rising;
        slider.SetValue(v);
    });
}

// The one cell without a ticker: after the period and the two colours are set, nothing here
// touches the widget again.
void SineColor(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 5, "UISineColor · SineBase");
    GameObject* glow = ThemeKit::Node("glow", &body->transform(), {0, 0}, {110, 110});
    ThemeKit::Picture(glow, "particle_glow").SetRaycastTarget(false);
    auto& sine = glow->AddComponent<UISineColor>();
    sine.period = 1.6f;
    sine.currentColor = ThemeKit::Colour("gold");
    sine.targetColor = ThemeKit::Colour("red");
}

}  // namespace

// A cell's place comes from the number inside each function, not from this order. Two functions
// using the same number would lie on top of each other.
void GalleryBarsPage::Build(Transform* strip) {
    GameObject* page = GalleryKit::Page("bars", strip, "^page_bars");
    AmountBar(page);
    LerpBar(page);
    ProgressAmount(page);
    AnimateBar(page);
    SliderPin(page);
    SineColor(page);
}

}  // namespace app
