/*
 * Builds two explaining popups from one function template, which is given the window class, the
 * texts and a function that draws the art. The template makes the frame, lets that function fill
 * the upper part, then adds the body text and the button that closes the window. The art is laid
 * out by hand from small nodes whose pictures take no touches.
 */
#include "app/templates/TutorialTemplate.h"

#include <functional>

#include "app/templates/ThemeKit.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIPopAnimate.h"
#include "ui/screens/UIPopTutorial.h"
#include "ui/screens/UITutorialTips.h"

using namespace engine;

namespace templates {
namespace {

// Null when the atlas does not load; the callers hand the result to the image as it is.
std::shared_ptr<const Sprite> FromAtlas(const char* atlas, const char* name) {
    const auto loaded = Resources::Shared().LoadSpriteAtlas(std::string("atlas/") + atlas);
    return loaded ? loaded->GetSprite(name) : nullptr;
}

// Two tiles with the same picture joined over the top by a path with two corners: the rule at
// a glance.
void LinkedPair(Transform* panel) {
    GameObject* art = ThemeKit::Node("icon", panel, {0, 125}, {420, 200});
    const float tileW = 96, tileH = 105;
    for (float x : {-150.0f, 150.0f}) {
        GameObject* tile = ThemeKit::Node("tile", &art->transform(), {x, -40}, {tileW, tileH});
        Image& face = tile->AddComponent<Image>();
        face.SetSprite(FromAtlas("tile", "face"));
        face.SetRaycastTarget(false);
        GameObject* picture = ThemeKit::Node("picture", &tile->transform(), {0, 6}, {78, 78});
        Image& p = picture->AddComponent<Image>();
        p.SetSprite(FromAtlas("img1", "3"));
        p.SetPreserveAspect(true);
        p.SetRaycastTarget(false);
    }
    const Color gold = ThemeKit::Colour("gold");
    struct Segment {
        Vector2 at, size;
    };
    // The path leaves the tiles at their upper edge, -40 + 52.5 = 12.5, and turns at 80. Each
    // upright is 67.5 long plus the line's width of 12, so it runs from 6.5 to 86; the bar is 300
    // + 12 wide and covers 74 to 86. Without the extra 12 the outer corners would show a notch.
    const float top = -40 + tileH / 2, up = 80;
    for (const Segment& s : {Segment{{-150, (top + up) / 2}, {12, up - top + 12}}, Segment{{0, up}, {312, 12}},
                             Segment{{150, (top + up) / 2}, {12, up - top + 12}}}) {
        GameObject* line = ThemeKit::Node("path", &art->transform(), s.at, s.size);
        ThemeKit::Picture(line, "white", gold).SetRaycastTarget(false);
    }
    for (float x : {-150.0f, 150.0f}) {
        GameObject* dot = ThemeKit::Node("corner", &art->transform(), {x, up}, {26, 26});
        ThemeKit::Picture(dot, "particle_star").SetRaycastTarget(false);
    }
}

// The two item buttons as the HUD shows them, each with its name.
void ItemPair(Transform* panel) {
    GameObject* art = ThemeKit::Node("icon", panel, {0, 110}, {420, 180});
    struct Item {
        const char* icon;
        const char* name;
        float x;
    };
    for (const Item& item : {Item{"icon_shuffle", "刷新", -100}, Item{"icon_skin", "换肤", 100}}) {
        // The item's name is both the node's name and the caption's text, so changing it changes
        // both.
        GameObject* disc = ThemeKit::Node(item.name, &art->transform(), {item.x, 14}, {120, 120});
        ThemeKit::Picture(disc, "button_round_gold").SetRaycastTarget(false);
        ThemeKit::Picture(ThemeKit::Node("icon", &disc->transform(), {0, 4}, {78, 78}), item.icon)
            .SetRaycastTarget(false);
        // Anchored to the disc's bottom middle, so the caption stays on that edge if the disc is
        // resized.
        GameObject* plate = ThemeKit::Anchored("caption", &disc->transform(), {0.5f, 0}, {0, -4}, {112, 34});
        ThemeKit::Picture(plate, "bar_bg").SetRaycastTarget(false);
        ThemeKit::Label(ThemeKit::Stretch("text", &plate->transform()), item.name, "small",
                        ThemeKit::Colour("goldLight"));
    }
}

// W must be a component with a Close method. The picture function is called once while the popup
// is built and is not kept.
template <class W>
GameObject* Make(Transform* parent, const char* name, const char* title, const char* line,
                 const std::function<void(Transform*)>& picture) {
    ThemeKit::Popup f = ThemeKit::PopupFrame(name, parent, {600, 640}, title);
    auto& window = f.root->AddComponent<W>();
    Handle<W> w(&window);
    Transform* panel = &f.panel->transform();
    picture(panel);
    GameObject* body = ThemeKit::Node("text", panel, {0, -70}, {540, 130});
    ThemeKit::Label(body, line, "body", ThemeKit::Colour("text")).SetLineSpacing(1.2f);
    // The handler holds a handle and tests it on each tap instead of keeping a bare reference to
    // the window.
    ThemeKit::TextButton("ok", panel, {0, -215}, {320, 104}, "red", "我知道了", [w] {
        if (w) w->Close();
    });
    return f.root;
}

}  // namespace

GameObject* TutorialTemplate::MakeTutorial(Transform* parent) {
    return Make<UIPopTutorial>(parent, "UIPopTutorial", "玩法说明",
                               "点击两个相同的图案，\n能用拐弯不超过两次的线连起来，\n它们就会消除！", &LinkedPair);
}

GameObject* TutorialTemplate::MakeTips(Transform* parent) {
    return Make<UITutorialTips>(parent, "UITutorialTips", "道具说明",
                                "遇到难题时试试道具：\n刷新打乱图案，换肤换一套图片！", &ItemPair);
}

}  // namespace templates
