#pragma once
// A pressable button: a primary-button click on it (press and release over it, no drag between)
// calls onClick while it is interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Copyable<Button, Selectable>, public IPointerClickHandler {
public:
    UiEvent<>& onClick() { return onClick_; }

    void OnPointerClick(PointerEventData& e) override;

private:
    UiEvent<> onClick_;
};

}  // namespace engine
