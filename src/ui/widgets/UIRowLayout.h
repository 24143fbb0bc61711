#pragma once
// Lines the active children up left to right, `spacing` apart, the row centred on the own
// rectangle: a number drawn with one picture per digit keeps its middle whatever its length.
// Children keep their own heights and vertical positions.
#include "engine/core/Component.h"

class UIRowLayout : public engine::Copyable<UIRowLayout> {
public:
    float spacing = 0;
    // The own rectangle takes the row's width (not for a rectangle stretched by its anchors).
    bool fitWidth = false;

    // Places the children now; also done every frame after the updates.
    void Arrange();
    // Width of the row as last arranged.
    float Width() const { return _width; }

protected:
    void LateUpdate() override { Arrange(); }

private:
    float _width = 0;
};
