#pragma once

#include "services/vibration/HapticTypes.h"

namespace NxaNative::Vibrations {

// The device's vibration: maps each effect kind to a pattern of its own.
class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void Initialize() = 0;
    virtual void Release() = 0;
    virtual void Play(HapticTypes type) = 0;
};

}  // namespace NxaNative::Vibrations
