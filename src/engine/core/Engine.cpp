/*
 * Returns the core to its starting state by resetting each system in turn, then tells listeners,
 * who therefore see the core already reset.
 */
#include "engine/core/Engine.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/flow/Scheduler.h"

namespace engine {

void Engine::Reset() {
    SceneManager::Reset();
    Scheduler::Reset();
    Lifecycle::Reset();
    Time::Reset();
    WallClock::UseSystemClock();
    onReset().Emit();
}

Signal<>& Engine::onReset() {
    // Allocated and not freed, so it stays usable during static destruction.
    static Signal<>& s = *new Signal<>;
    return s;
}

}  // namespace engine
