#pragma once
// A sprite standing in the world in its object's x-y plane, 100 sprite pixels to a world unit,
// placed by the sprite's pivot, tinted, optionally mirrored. Unlit, seen from both sides.
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/media/Sprite.h"

namespace engine {

class SpriteRenderer : public Copyable<SpriteRenderer> {
public:
    static constexpr float kPixelsPerUnit = 100.0f;

    std::shared_ptr<const Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    // Higher orders draw over lower ones; equal orders by distance.
    int sortingOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
