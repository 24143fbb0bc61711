#pragma once
// Gives the own rectangle the i-th pivot of a list.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {
class RectTransform;
}

class UIPivotIndex : public engine::Component {
public:
    std::vector<engine::Vector2> pivots;

    int index() const { return _index; }
    void SetIndex(int index);
    engine::Vector2 GetPivot(int index) const;
    engine::RectTransform* rect() const;

private:
    int _index = 0;
};
