#pragma once
// Puts a transform at the i-th local position of a list, once the component exists.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

class UIPositionIndex : public engine::Component {
public:
    std::vector<engine::Vector3> postions;
    engine::Handle<engine::Transform> targetTransform;  // the own transform when unset
    bool afterAwake = false;

    int index() const { return _index; }
    void SetIndex(int index);

protected:
    void Awake() override;

private:
    int _index = 0;
};
