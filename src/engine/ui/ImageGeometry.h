#pragma once
// The shapes images are drawn with: plain quads, nine-slice grids, partial fills (horizontal,
// vertical, radial) and aspect-preserving fits. Fills are worked out in the unit square of the
// rectangle and then stretched onto it, so a radial fill sweeps its angle in the image's own
// proportions (a quarter fill is a quarter of the picture on any aspect).
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/media/Rect.h"
#include "engine/media/Sprite.h"
#include "engine/ui/UIMesh.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class ImageGeometry {
public:
    // Texture coordinates of the rectangle's lower-left (u0, v0) and upper-right (u1, v1) corners.
    struct UvRect {
        float u0, v0, u1, v1;
        Vector2 At(Vector2 unit) const { return {u0 + (u1 - u0) * unit.x, v0 + (v1 - v0) * unit.y}; }
    };
    static constexpr UvRect kWholeTexture{0, 1, 1, 0};

    static UvRect SpriteUv(const Sprite& sprite);

    static UIMesh Simple(const Rect& rect, const UvRect& uv);
    // Borders are the sprite's, in UI units; they shrink evenly when the rectangle is smaller.
    static UIMesh Sliced(const Rect& rect, const Sprite& sprite);
    static UIMesh Filled(const Rect& rect, const UvRect& uv, FillMethod method, int origin, bool clockwise,
                         float amount);

    // The filled outline in the unit square, to be drawn as a fan from its first point (the hub
    // of a radial fill). Empty for an amount of 0 or less.
    static std::vector<Vector2> FillPolygon(FillMethod method, int origin, bool clockwise, float amount);

    // The largest rectangle of the given width/height ratio inside `rect`, keeping the pivot point's
    // place (a centred pivot centres it).
    static Rect PreserveAspect(const Rect& rect, Vector2 pivot, float aspect);
};

}  // namespace engine
