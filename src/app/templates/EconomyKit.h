#pragma once
// Pieces the reward windows' templates share: the round close cross, a pooled emitter of flying
// pictures and a horizontal progress bar.
#include <functional>
#include <string>

#include "engine/core/Vector2.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace engine
class UIImageFlyTo;

namespace templates {

class EconomyKit {
public:
    static engine::Button& CloseCross(engine::Transform* parent, engine::Vector2 at, std::function<void()> onClick,
                                      float size = 76);
    // Flying copies of `sprite` (size `image`) from the emitter's place towards `target`.
    static UIImageFlyTo& Emitter(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                 const std::string& sprite, engine::Vector2 image, engine::GameObject* target);
    // A bar "name" with its track and, as the child "fill", a horizontally filled picture.
    static engine::Image& Bar(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                              engine::Vector2 size, const std::string& fillSprite);
};

}  // namespace templates
