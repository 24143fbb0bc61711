#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace NxaUtils {

// Late in each frame, holds chosen local angles within ranges (degrees in -180 .. 180).
class BhvAngleClamp : public engine::Component {
public:
    enum class ClampAxis { Y = 0, X = 1, Z = 2 };
    struct ClampData {
        bool enable = true;  // not consulted
        ClampAxis axis = ClampAxis::Y;
        float clampStart = 0;
        float clampEnd = 0;
    };

    std::vector<ClampData> clampData;

protected:
    void LateUpdate() override;
};

}  // namespace NxaUtils
