#include "foundation/pool/FrameStep.h"

namespace NxaUtils {

// Until the frame loop exists there is no frame step.
float FrameStep() { return 0.0f; }

}  // namespace NxaUtils
