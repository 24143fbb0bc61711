/*
 * Brings the engine's systems up and down around one process-wide started flag. Start attaches
 * them in dependency order, Stop resets and then detaches them in reverse, and Reset alone clears
 * state while leaving them attached.
 */
#include "engine/core/Engine.h"

#include "engine/audio/AudioBackend.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/flow/Scheduler.h"
#include "engine/input/Input.h"
#include "engine/input/KeyRouter.h"
#include "engine/resources/TemplateLibrary.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/Gizmos.h"

namespace engine {

namespace {

bool& Started() {
    static bool started = false;
    return started;
}

}  // namespace

bool Engine::Start() {
    if (Started()) return false;
    Started() = true;
    Input::Attach();
    // Before KeyRouter, since both listen to the same input signal and are called in the order
    // they connected.
    EventSystem::Attach();
    KeyRouter::Attach();
    Tweens::Attach();
    AudioBackend::Attach();
    return true;
}

void Engine::Stop() {
    if (!Started()) return;
    // Runs while the systems are still attached, because detaching disconnects them from onReset.
    Reset();
    AudioBackend::Detach();
    Tweens::Detach();
    KeyRouter::Detach();
    EventSystem::Detach();
    Input::Detach();
    Started() = false;
}

bool Engine::started() { return Started(); }

void Engine::Reset() {
    SceneManager::Reset();
    Scheduler::Reset();
    Lifecycle::Reset();
    Time::Reset();
    WallClock::UseSystemClock();
    TemplateLibrary::Clear();
    Gizmos::Clear();
    onReset().Emit();
}

Signal<>& Engine::onReset() {
    static Signal<>& s = *new Signal<>;
    // Never destroyed, so systems can still disconnect from it during process exit.
    return s;
}

}  // namespace engine
