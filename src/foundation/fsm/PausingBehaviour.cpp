/*
 * Turns the shared pause flag into one enter and one exit hook per component, with _isPaused
 * holding the last state seen.
 */
#include "foundation/fsm/PausingBehaviour.h"

namespace NxaUtils {

void PausingBehaviour::Update() {
    if (pause) {
        if (!_isPaused) {
            _isPaused = true;
            OnPauseEnter();
        }
        return;
    }
    if (_isPaused) {
        _isPaused = false;
        OnPauseExit();
    }
    OnUpdate();
}

void PausingBehaviour::LateUpdate() {
    if (!pause) OnLateUpdate();
}

}  // namespace NxaUtils
