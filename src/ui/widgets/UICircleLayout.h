#pragma once
// Places the active children on a circle around the own position: evenly around it, or a fixed
// angle apart, counter-clockwise from straight up.
#include "engine/core/Component.h"

class UICircleLayout : public engine::Component {
public:
    enum class ModeEnum { AverageFill = 0, FixedStep = 1 };
    static constexpr float ONE_CIRCLE = 360;

    bool lookAtToPivot = false;  // turn each child's up towards the centre
    float offset = 0;            // degrees
    float spacing = 0;           // degrees between children in FixedStep
    float radius = 0;            // local units
    ModeEnum mode = ModeEnum::AverageFill;

    void ManualUpdateLayout();

protected:
    void OnTransformChildrenChanged() override { ManualUpdateLayout(); }
};
