/*
 * Forwards the engine's delta time, which Timer uses by default.
 */
#include "foundation/pool/FrameStep.h"

#include "engine/core/Time.h"

namespace NxaUtils {

float FrameStep() { return engine::Time::deltaTime(); }

}  // namespace NxaUtils
