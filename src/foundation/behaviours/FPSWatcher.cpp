#include "foundation/behaviours/FPSWatcher.h"

#include "engine/core/Time.h"
#include "engine/platform/FrameRate.h"

namespace NxaUtils {

void FPSWatcher::Start() {
    if (SetTargetFrameRate) engine::FrameRate::SetTarget(targetFrameRate);
    f_LastInterval = engine::Time::unscaledTimeAsDouble();
    // This frame's Update counts too, but its time is already behind the start mark.
    i_Frames = -1;
}

void FPSWatcher::Update() {
    ++i_Frames;
    // Unscaled frame time: the real clock in a window, the simulated one headless.
    const double now = engine::Time::unscaledTimeAsDouble();
    if (now > f_LastInterval + f_UpdateInterval) {
        f_Fps = static_cast<float>(i_Frames / (now - f_LastInterval));
        i_Frames = 0;
        f_LastInterval = now;
    }
}

}  // namespace NxaUtils
