#pragma once
// Base of the widgets a player presses: an interactable switch that also listens to the
// CanvasGroups above, and a colour tint on a target graphic (normal, pressed, disabled).
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RectTransform;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint };
    struct ColorBlock {
        Color normal = Color::white();
        Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // The own switch and every CanvasGroup above.
    bool IsInteractable() const;
    // Held down by the primary pointer button.
    bool isPressed() const { return pressed_; }

    // The graphic the tint goes to; the object's own graphic unless set.
    Graphic* targetGraphic() const { return target_.get(); }
    void SetTargetGraphic(Graphic* g);
    Transition transition() const { return transition_; }
    void SetTransition(Transition t);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& c);

    RectTransform* rectTransform() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;

    void Awake() override;
    void OnDisable() override;
    // Groups above may change at any time; the tint follows in the frame they change.
    void LateUpdate() override;
    void RemapReferences(const CloneMap& map) override;
    void RefreshTint();

private:
    bool interactable_ = true;
    bool pressed_ = false;
    Handle<Graphic> target_;
    bool targetChosen_ = false;  // set explicitly, even to none
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    // The group and hierarchy epochs the tint was last worked out under.
    std::uint64_t tintEpoch_ = ~std::uint64_t{0};
};

}  // namespace engine
