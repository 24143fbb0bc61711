#pragma once

#include "engine/core/Component.h"

namespace NxaUtils {

// Base of components whose per-frame work stops while the process-wide `pause` is set. Derived
// classes override the On... hooks instead of Update and LateUpdate.
class PausingBehaviour : public engine::Component {
public:
    static inline bool pause = false;

protected:
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnPauseEnter() {}
    virtual void OnPauseExit() {}

    void OnEnable() override { _isPaused = pause; }
    void Update() final;
    void LateUpdate() final;

    bool _isPaused = false;
};

}  // namespace NxaUtils
