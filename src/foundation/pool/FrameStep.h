#pragma once

namespace NxaUtils {

// The time step of the current frame, in seconds.
float FrameStep();

}  // namespace NxaUtils
