#pragma once
// Stand-in for the UI toolkit's image until it lands: the picture and colour a UI image shows.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Color.h"
#include "engine/media/Sprite.h"

class StandInImage : public engine::Component {
public:
    const std::shared_ptr<const engine::Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const engine::Sprite> sprite) { sprite_ = std::move(sprite); }
    engine::Color color() const { return color_; }
    void SetColor(engine::Color color) { color_ = color; }
    void SetAlpha(float a) { color_.a = a; }

private:
    std::shared_ptr<const engine::Sprite> sprite_;
    engine::Color color_ = engine::Color::white();
};
