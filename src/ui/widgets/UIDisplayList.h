#pragma once
// Shows exactly the children named or numbered in a list.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class UIDisplayList : public engine::Component {
public:
    std::vector<int> _indexList;  // not used by the operations

    // Each child that is itself switched on.
    void UpdateDisplayChild(const std::function<void(engine::GameObject&)>& updateAction);
    void SetDisplay(const std::vector<std::string>& nameList);
    void SetDisplay(const std::vector<int>& indexList);
};
