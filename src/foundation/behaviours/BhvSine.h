#pragma once

#include "foundation/behaviours/SineBase.h"

namespace NxaUtils {

// A wave on one channel of the object: a position axis, the scale (all or one axis), an angle,
// or only the value. Position and angle waves ride on top of motion from elsewhere.
class BhvSine : public SineBase {
public:
    enum class Movement {
        horizontal = 0,
        vertical = 1,
        depth = 2,
        scale = 3,
        scaleX = 4,
        scaleY = 5,
        scaleZ = 6,
        eulerX = 7,
        eulerY = 8,
        eulerZ = 9,
        value = 10,
    };

    Movement movement = Movement::vertical;

    // Also reads the new channel's starting value.
    void SetMovement(Movement m);

protected:
    void Init() override;
    void UpdateFromPhase(float output) override;

private:
    // The channel's value now, for the tracked channels (position and angles).
    float Channel() const;
    void SetChannel(float v);
};

}  // namespace NxaUtils

// The economy's screens name the wave in their own namespace.
namespace NxaNative::RedPacket {
using NxaUtils::BhvSine;
using NxaUtils::SineBase;
}  // namespace NxaNative::RedPacket
