/*
 * Fills one gallery page with eight widgets that change their look by an index, a named animation
 * or a grey-out factor. Build makes the page and each function fills one cell: it builds the
 * images, gives the widget its list of choices and starts the show. Six of them go through Cycle,
 * which steps the index round for ever. The count given to Cycle is separate from the widget's
 * list, so both have to be changed together.
 */
#include "app/dev/scenes/GalleryIndexPage.h"

#include "app/dev/scenes/GalleryKit.h"
#include "app/templates/ThemeKit.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/UIAtlasFrame.h"
#include "ui/widgets/UIColorIndex.h"
#include "ui/widgets/UIFrameAnimate.h"
#include "ui/widgets/UIFrameIndex.h"
#include "ui/widgets/UIGrayEffect.h"
#include "ui/widgets/UIPivotIndex.h"
#include "ui/widgets/UIPositionIndex.h"
#include "ui/widgets/UISwitchChild.h"

using namespace engine;
using templates::ThemeKit;

namespace app {
namespace {

// Steps an index widget through `count` values, one a second.
template <class W>
void Cycle(GameObject* body, W& widget, int count, float seconds = 1.0f) {
    // The remainder wraps the last value to 0, so with a count of 4 the index goes 0, 1, 2, 3, 0.
    // The callback holds a plain reference, so the widget must live as long as the ticker on the
    // body above it.
    GalleryKit::Every(body, seconds, [&widget, count] { widget.SetIndex((widget.index() + 1) % count); });
}

void SwitchChild(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 0, "UISwitchBase · UISwitchChild");
    GameObject* stars = ThemeKit::Node("stars", &body->transform(), {0, 0}, {300, 60});
    // Five stars 60 apart, from -120 to 120, centred in their parent.
    for (int i = 0; i < 5; ++i)
        ThemeKit::Picture(ThemeKit::Node("star", &stars->transform(), {-120.0f + 60 * i, 0}, {52, 52}), "icon_star")
            .SetRaycastTarget(false);
    auto& sw = stars->AddComponent<UISwitchChild>();
    sw.mode = UISwitchChild::MODE::DISPLAY_COUNT;
    sw.SetIndex(3);
    // Six steps for five stars, because here the index is a count and runs from 0 to 5. Starting
    // at 3, it goes 4, 5, 0 and on.
    Cycle(body, sw, 6);
}

void FrameIndex(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 1, "UIFrameIndex");
    GameObject* icon = ThemeKit::Node("icon", &body->transform(), {0, 0}, {80, 80});
    ThemeKit::Picture(icon, "icon_music").SetRaycastTarget(false);
    auto& frames = icon->AddComponent<UIFrameIndex>();
    // Four sprites for the four steps below; the first is also the picture the icon starts with.
    for (const char* name : {"icon_music", "icon_music_off", "icon_sound", "icon_sound_off"})
        frames.sprites.push_back(ThemeKit::Sprite(name));
    Cycle(body, frames, 4);
}

void ColorIndex(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 2, "UIColorIndex");
    GameObject* swatch = ThemeKit::Node("swatch", &body->transform(), {0, 0}, {200, 70});
    ThemeKit::Picture(swatch, "button_grey").SetRaycastTarget(false);
    auto& colours = swatch->AddComponent<UIColorIndex>();
    // The order of the names is the order in which the colours are shown.
    for (const char* name : {"red", "gold", "green", "blue"}) colours.colors.push_back(ThemeKit::Colour(name));
    Cycle(body, colours, 4);
}

void PositionIndex(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 3, "UIPositionIndex");
    GameObject* icon = ThemeKit::Node("icon", &body->transform(), {0, 0}, {60, 60});
    ThemeKit::Picture(icon, "icon_hand").SetRaycastTarget(false);
    auto& places = icon->AddComponent<UIPositionIndex>();
    // Three points forming a shallow V: left, low in the middle, then right.
    places.postions = {{-110, 10, 0}, {0, -30, 0}, {110, 10, 0}};
    Cycle(body, places, 3);
}

void PivotIndex(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 4, "UIPivotIndex");
    ThemeKit::Picture(ThemeKit::Node("mark", &body->transform(), {0, 0}, {12, 12}), "badge_count",
                      ThemeKit::Colour("red"))
        .SetRaycastTarget(false);
    GameObject* tag = ThemeKit::Node("tag", &body->transform(), {0, 0}, {120, 56});
    ThemeKit::Picture(tag, "tag_red").SetRaycastTarget(false);
    // The tag is made after the mark, so it has to be moved to the front of the sibling order;
    // otherwise it would cover the small dot that shows where the pivot lies.
    tag->transform().SetAsFirstSibling();
    auto& pivots = tag->AddComponent<UIPivotIndex>();
    // The tag's position never changes, only which of its points sits on the mark: with {0, 0} it
    // lies up and to the right of the dot, with {1, 1} down and to the left.
    pivots.pivots = {{0, 0}, {0.5f, 0.5f}, {1, 1}};
    Cycle(body, pivots, 3);
}

void AtlasFrame(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 5, "UIAtlasFrame");
    GameObject* digit = ThemeKit::Node("digit", &body->transform(), {0, 0}, {60, 84});
    ThemeKit::Picture(digit, "digit_red_0").SetRaycastTarget(false);
    auto& frame = digit->AddComponent<UIAtlasFrame>();
    frame.atlas = Resources::Shared().LoadSpriteAtlas("atlas/ui");
    // The star stands where the index goes, so index 7 asks the atlas for digit_red_7.
    frame.atlasNameTemplate = "digit_red_*";
    frame.indexMax = 9;
    // Ten steps match an indexMax of 9, and at 0.6 seconds each all digits pass in 6 seconds.
    Cycle(body, frame, 10, 0.6f);
}

void FrameAnimate(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 6, "UIFrameAnimate");
    GameObject* sparkle = ThemeKit::Node("sparkle", &body->transform(), {0, 0}, {96, 96});
    ThemeKit::Picture(sparkle, "particle_star", ThemeKit::Colour("gold")).SetRaycastTarget(false);
    auto& animate = sparkle->AddComponent<UIFrameAnimate>();
    UIFrameAnimate::AniData twinkle;
    twinkle.name = "twinkle";
    twinkle.speed = 0.15f;
    for (const char* name : {"particle_star", "particle_spark", "particle_glow", "particle_dot"})
        twinkle.sprites.push_back(ThemeKit::Sprite(name));
    // The list takes a copy, so the name, speed and sprites must be complete before this line. The
    // animation is chosen by name afterwards, when the list holds it.
    animate.aniDataList.push_back(twinkle);
    animate.SetAnimation("twinkle");
}

// The widget sits on the button, with the icon as a child below it, so the cell has both a
// background and a nested picture to try it on.
void GrayEffect(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 7, "UIGrayEffect");
    GameObject* button = ThemeKit::Node("button", &body->transform(), {0, 0}, {180, 80});
    ThemeKit::Picture(button, "button_red").SetRaycastTarget(false);
    ThemeKit::Picture(ThemeKit::Node("icon", &button->transform(), {0, 4}, {50, 50}), "icon_redpacket")
        .SetRaycastTarget(false);
    auto& grey = button->AddComponent<UIGrayEffect>();
    grey.greySprite = ThemeKit::Sprite("button_grey");
    // Comparing with 0.5 instead of testing for equality makes the factor switch cleanly between 0
    // and 1, every 1.2 seconds.
    GalleryKit::Every(body, 1.2f, [&grey] { grey.SetEffectFactor(grey.effectFactor() > 0.5f ? 0.0f : 1.0f); });
}

}  // namespace

// The eight functions use the numbers 0 to 7 once each, filling four rows of two.
void GalleryIndexPage::Build(Transform* strip) {
    GameObject* page = GalleryKit::Page("index", strip, "^page_index");
    SwitchChild(page);
    FrameIndex(page);
    ColorIndex(page);
    PositionIndex(page);
    PivotIndex(page);
    AtlasFrame(page);
    FrameAnimate(page);
    GrayEffect(page);
}

}  // namespace app
