#pragma once
// A whole texture (not a sprite) drawn through a texture rectangle: uvRect is in 0..1 of the
// texture with (0, 0) at its lower-left, and may run past 1 to repeat or be moved to scroll it.
#include <memory>

#include "engine/media/Rect.h"
#include "engine/media/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Copyable<RawImage, Graphic> {
public:
    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect r) { uvRect_ = r; }

    UIMesh BuildMesh() const override;

private:
    std::shared_ptr<const Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
