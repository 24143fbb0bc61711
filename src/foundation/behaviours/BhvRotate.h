#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace NxaUtils {

// Turns its object about its own axes at `angle` degrees per second.
class BhvRotate : public engine::Component {
public:
    engine::Vector3 angle;

protected:
    void Update() override;
};

}  // namespace NxaUtils
