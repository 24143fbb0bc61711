#pragma once
// Picks the i-th colour of a list for a graphic, for the graphics below it, or for listeners.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

class UIColorIndex : public engine::Component {
public:
    enum class TYPE { UIElement = 0, Shadow = 1, Event = 2 };

    std::vector<engine::Color> colors;
    TYPE type = TYPE::UIElement;
    bool forEachChild = false;
    engine::UiEvent<engine::Color> colorEvent;
    engine::Color curColor = engine::Color::white();

    int index() const { return _index; }
    void SetIndex(int index);
    engine::Color GetColor(int index) const;

private:
    int Clamp(int index) const;
    int _index = 0;
};
