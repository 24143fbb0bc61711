#pragma once
// Reports which child button was pressed, by name or by place.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class GameObject;
}

class UIButtonGroup : public engine::Component {
public:
    enum class Mode { Name = 0, Index = 1 };

    Mode mode = Mode::Index;
    engine::UiEvent<std::string> OnButtonDown;
    engine::UiEvent<int> OnButtonDownIndex;
    int lastSelectIndex = 0;
    std::string lastSelectName;  // not updated
    engine::Handle<engine::GameObject> lastSelectGameobject;

    void OnButtonClick(engine::GameObject& obj);

protected:
    void Awake() override;
};
