#pragma once
// A picture on the canvas: a sprite (or a plain colour without one), drawn whole, nine-sliced or
// partly filled. fillAmount runs 0..1; the origin counts as in ImageGeometry (horizontal: 0 left,
// 1 right; vertical: 0 bottom, 1 top; radial 90: a corner, 0 bottom-left and on clockwise;
// radial 180: an edge, 0 bottom, 1 left, 2 top, 3 right; radial 360: 0 bottom, 1 right, 2 top,
// 3 left).
#include <memory>

#include "engine/media/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageGeometry.h"

namespace engine {

class Image : public Copyable<Image, Graphic> {
public:
    enum class Type { Simple, Sliced, Filled };

    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }

    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }
    // Sizes the rectangle to the sprite's pixels (anchors brought together); nothing without a sprite.
    void SetNativeSize();

    UIMesh BuildMesh() const override;

private:
    std::shared_ptr<const Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

}  // namespace engine
