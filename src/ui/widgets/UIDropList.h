#pragma once
// A panel that folds open and shut over 0.4 s at a press of its button.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

class UIDropList : public engine::Component {
public:
    using DisplayChangeEvent = engine::UiEvent<bool>;

    engine::Handle<engine::Transform> contentLayout;
    engine::Handle<engine::RectTransform> contentArea;
    engine::Handle<engine::Button> m_Button;
    DisplayChangeEvent onChangeDisplay;  // with the state before the change
    float minSize = 128;

    bool isShow() const { return isShow_; }
    bool isMoving() const { return isMoving_; }
    // Ignored while folding.
    void OnClick();

protected:
    void Awake() override;

private:
    engine::Vector2 _dropListSize;
    bool isShow_ = false;
    bool isMoving_ = false;
};
