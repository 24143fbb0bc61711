#pragma once
#include "engine/core/Component.h"

namespace NxaUtils {

// Each frame, sets its children on a circle around it: evenly spread or `spacing` degrees apart,
// in the ground plane (Horizontal) or the upright x-y plane (Vertical).
class BhvCircleLayout : public engine::Component {
public:
    enum class ModeEnum { AverageFill = 0, FixedStep = 1 };
    enum class CircleAxis { Horizontal = 0, Vertical = 1 };
    static constexpr float ONE_CIRCLE = 360;

    ModeEnum mode = ModeEnum::AverageFill;
    CircleAxis circleAxis = CircleAxis::Horizontal;
    bool lookAtToPivot = false;
    float offset = 0;   // degrees
    float spacing = 0;  // degrees
    float radius = 1;

protected:
    void Update() override;
};

}  // namespace NxaUtils
