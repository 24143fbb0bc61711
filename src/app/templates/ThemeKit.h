#pragma once
// Building blocks of the window templates on the 720 x 1280 portrait canvas, in the theme's one
// style: colours and font sizes from theme.json, pictures from the "atlas/ui" sprite atlas.
// Positions are anchored positions from the parent's centre unless said otherwise.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
class UIPopAnimate;

namespace templates {

class ThemeKit {
public:
    // A theme colour by name ("red", "gold", "backdrop"...), white when unknown.
    static engine::Color Colour(const std::string& name);
    static int FontSize(const std::string& role);
    // A sprite of the "atlas/ui" atlas with its nine-slice border; null (logged once) when absent.
    static std::shared_ptr<const engine::Sprite> Sprite(const std::string& name);

    static engine::GameObject* Node(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                    engine::Vector2 size);
    // Anchored over the whole parent.
    static engine::GameObject* Stretch(const std::string& name, engine::Transform* parent);
    // Anchored to a point of the parent (0..1 each axis), placed `at` from it.
    static engine::GameObject* Anchored(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                        engine::Vector2 at, engine::Vector2 size);
    // A picture; sliced when the sprite has a border.
    static engine::Image& Picture(engine::GameObject* go, const std::string& sprite,
                                  engine::Color tint = engine::Color::white());
    // The loader's and home screen's festive picture over the whole of `go`; plain dark red
    // when the picture is missing.
    static engine::Image& HomeBackground(engine::GameObject* go);
    static engine::Text& Label(engine::GameObject* go, const std::string& text, const std::string& role,
                               engine::Color colour, engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
    // A labelled button of a colour ("red", "gold", "green", "blue", "grey").
    static engine::Button& TextButton(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                      engine::Vector2 size, const std::string& colour, const std::string& text,
                                      std::function<void()> onClick);
    // A round button with an icon; the icon is the child "icon".
    static engine::Button& IconButton(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                      float diameter, const std::string& colour, const std::string& icon,
                                      std::function<void()> onClick);
    // The pop-up frame: a dark backdrop that catches touches and a panel "content" with a ribbon
    // title. The UIPopAnimate is set up for a window the player closes and that is found again.
    struct Popup {
        engine::GameObject* root;
        engine::GameObject* panel;
        UIPopAnimate* pop;
        engine::Text* title;
    };
    static Popup PopupFrame(const std::string& name, engine::Transform* parent, engine::Vector2 panelSize,
                            const std::string& title);
    // The dimming layer "dark" over the whole screen, under a window's panel.
    static engine::Image& Backdrop(engine::GameObject* window);
    // The windows' common motion on `root`: a quick back-eased scale in over `speedIn` and out over
    // 0.25 s, closed only when asked and then switched off for reuse.
    static UIPopAnimate& WindowPop(engine::GameObject* root, engine::Image* backdrop, engine::GameObject* content,
                                   float speedIn);
};

}  // namespace templates
