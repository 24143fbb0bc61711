#pragma once
#include "engine/core/Component.h"

namespace NxaUtils {

// Measures the frame rate every f_UpdateInterval seconds of unscaled time into f_Fps; with
// SetTargetFrameRate it first asks for targetFrameRate frames a second.
class FPSWatcher : public engine::Component {
public:
    static inline float f_Fps = 0;
    float f_UpdateInterval = 0.5f;
    double f_LastInterval = 0;
    int i_Frames = 0;
    bool SetTargetFrameRate = false;
    int targetFrameRate = 60;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace NxaUtils
