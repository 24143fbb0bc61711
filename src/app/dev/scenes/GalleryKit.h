#pragma once
// Building blocks of the gallery pages: a page with its title, numbered cells in two columns with
// the widget's name on top, labels and buttons whose texts come from the translation tables.
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace app {

class GalleryTicker;

class GalleryKit {
public:
    static constexpr float kPageWidth = 720;
    static constexpr float kCellWidth = 340;
    static constexpr float kCellHeight = 186;
    static constexpr int kRows = 4;

    // A page of the strip: a transparent rectangle with the localised title at its top.
    static engine::GameObject* Page(const std::string& name, engine::Transform* strip, const std::string& titleKey);
    // Cell `index` (row by row, two per row; `wide` spans both columns) with `widget` as its
    // heading; the returned body is the area under the heading.
    static engine::GameObject* Cell(engine::GameObject* page, int index, const std::string& widget, bool wide = false);
    // Puts the cells of `page` on whole canvas units for the height it has now: the pieces of a
    // sliced picture placed between pixels leave hairlines between them.
    static void SnapRows(engine::GameObject* page);
    // A label showing the translation of `key`.
    static engine::Text& Localized(engine::GameObject* go, const std::string& key, const std::string& role,
                                   engine::Color colour, engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
    static engine::Button& Button(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                  engine::Vector2 size, const std::string& colour, const std::string& key,
                                  std::function<void()> onClick);
    static GalleryTicker& Every(engine::GameObject* owner, float seconds, std::function<void()> tick);
    // On the first frame, once the scene is built and awake.
    static GalleryTicker& Once(engine::GameObject* owner, std::function<void()> tick);
};

}  // namespace app
