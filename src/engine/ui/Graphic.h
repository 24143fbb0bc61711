#pragma once
// Base of everything drawn on a canvas (images, labels). Its rectangle is the object's
// RectTransform. The colour is what the game sets and tweens; the tint is the widget state's
// colour (pressed, disabled) set by a Selectable; both multiply, and so do the group alphas above.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }

    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }

    // Null when the object was not made with a RectTransform.
    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this object.
    Canvas* canvas() const;
    // Colour times tint, with the group alphas applied: what is drawn.
    Color drawColor() const;

    // Whether a screen point hits this graphic (its rectangle).
    virtual bool Raycast(Vector2 screen) const;
    // The triangles to draw, in local space.
    virtual UIMesh BuildMesh() const;

    ~Graphic() override;

protected:
    // Making or freeing a graphic changes the raycast's target list.
    Graphic();
    Graphic(const Graphic& other);

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
