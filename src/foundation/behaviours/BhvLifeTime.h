#pragma once
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace NxaUtils {

// Ends its object lifeTimeMax seconds after it first runs: destroys it, or hides it ready to be
// shown again with a fresh life time.
class BhvLifeTime : public engine::Component {
public:
    enum class DestoryMode { Destory = 0, Hide = 1 };

    float lifeTime = 1;
    float lifeTimeMax = 1;
    engine::Signal<> onLifeTimeEnd;
    DestoryMode destoryMode = DestoryMode::Destory;

    void ResetLifeTime() { lifeTime = lifeTimeMax; }
    void CheckRecovery();

protected:
    void Start() override { lifeTime = lifeTimeMax; }
    void Update() override;
};

}  // namespace NxaUtils
