#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace NxaUtils {

// A one-shot emphasis on its object: a punch of scale or rotation, a fade out and in, or a
// growing fade; one at a time.
class PresetTween : public engine::Component {
public:
    enum class TweenType { PunchScale = 0, PunchRotate = 1, FadeInOut = 2, FadeWave = 3 };

    float duration = 0.3f;
    float power = 1;
    bool isTween = false;
    TweenType type = TweenType::PunchScale;

    void RunTween();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Vector3 _scale{1, 1, 1};
    bool scaleKept_ = false;
};

}  // namespace NxaUtils
