#pragma once

namespace engine {

class Renderer;

// What a drawable is handed: the renderer and the opacity inherited from alpha groups above it.
struct DrawContext {
    Renderer& renderer;
    float alpha = 1.0f;
};

// Implemented by components that show something (sprites, labels, images). The scene renderer
// calls Draw on every enabled one of an active object, in component order, before the object's
// children, walking siblings in order: later siblings are drawn over earlier ones. Positions come
// from the component's own transform: world space is canvas units.
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void Draw(DrawContext& context) = 0;
};

// Implemented by components that fade a whole subtree (a canvas group): their alpha multiplies
// everything drawn on the object and below it.
class AlphaGroup {
public:
    virtual ~AlphaGroup() = default;
    virtual float GroupAlpha() const = 0;
};

}  // namespace engine
