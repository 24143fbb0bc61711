/*
 * Runs a frame as a fixed sequence of phases, doing the core's own work in each before the hooks
 * registered for it. Hooks live in one list per phase and are shared with the code running them,
 * so they can be added or removed from inside a hook. Removal marks a hook dead first; the list is
 * compacted only when nothing is walking it.
 */
#include "engine/core/FrameLoop.h"

#include <array>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/flow/Scheduler.h"

namespace engine {

namespace {
// Must equal the number of FramePhase values, which index the hook lists.
constexpr size_t kPhases = 7;

struct Hook {
    FrameLoop::HookId id;
    std::function<void()> fn;
    bool live = true;
};

struct LoopState {
    std::array<std::vector<std::shared_ptr<Hook>>, kPhases> hooks;
    FrameLoop::HookId lastId = 0;
    bool inFrame = false;
    FramePhase phase = FramePhase::Input;
};

LoopState& S() {
    static LoopState& s = *new LoopState;
    return s;
}

void RunHooks(FramePhase phase) {
    auto& list = S().hooks[static_cast<size_t>(phase)];
    // Fixed before the loop: with two hooks, a third added by the first lands at index 2 and waits
    // for the next frame.
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        // A copy, not a reference: a hook that adds another to this phase may reallocate the list.
        std::shared_ptr<Hook> h = list[i];
        if (!h->live) continue;
        // One failing hook is logged and the rest of the phase still runs.
        try {
            h->fn();
        } catch (const std::exception& e) {
            Log::Error("Frame hook failed: {}", e.what());
        } catch (...) {
            Log::Error("Frame hook failed: unknown exception");
        }
    }
    std::erase_if(list, [](const std::shared_ptr<Hook>& h) { return !h->live; });
}

void Enter(FramePhase phase) { S().phase = phase; }
}  // namespace

FrameLoop::HookId FrameLoop::AddHook(FramePhase phase, std::function<void()> fn) {
    LoopState& s = S();
    // Ids start at 1, which leaves 0 free to mean "no hook" for holders such as ScopedHook.
    auto hook = std::make_shared<Hook>(Hook{++s.lastId, std::move(fn)});
    s.hooks[static_cast<size_t>(phase)].push_back(hook);
    return hook->id;
}

void FrameLoop::RemoveHook(HookId id) {
    for (auto& list : S().hooks)
        for (auto& h : list)
            if (h->id == id) h->live = false;
    // Erasing during a frame would shift the entries under RunHooks' index; a hook removed then
    // stays, dead, until its phase next finishes.
    if (!S().inFrame)
        for (auto& list : S().hooks) std::erase_if(list, [](const std::shared_ptr<Hook>& h) { return !h->live; });
}

void FrameLoop::RunFrame(float unscaledDelta) {
    LoopState& s = S();
    if (s.inFrame) {
        Log::Error("RunFrame called inside a frame; ignored");
        return;
    }
    static bool toldUnstarted = false;
    // The exchange is reached only when not started, so the warning appears once per process.
    if (!Engine::started() && !std::exchange(toldUnstarted, true))
        Log::Warning("Frames run before Engine::Start(): no input, UI events, tweens or sound advance");
    s.inFrame = true;
    Time::BeginFrame(unscaledDelta);

    Enter(FramePhase::Input);
    RunHooks(FramePhase::Input);

    Enter(FramePhase::Update);
    Lifecycle::RunStart();
    Lifecycle::RunUpdate();
    RunHooks(FramePhase::Update);

    Enter(FramePhase::TimedSequences);
    Scheduler::Tick();
    RunHooks(FramePhase::TimedSequences);

    Enter(FramePhase::Tweens);
    RunHooks(FramePhase::Tweens);

    Enter(FramePhase::LateUpdate);
    Lifecycle::RunLateUpdate();
    RunHooks(FramePhase::LateUpdate);
    // After the last phase that moves things and before Render, so drawing sees this frame's
    // layout.
    Transform::ResolveLayout();

    Enter(FramePhase::EndOfFrame);
    // Objects destroyed this frame are freed before a pending switch replaces the scene.
    Lifecycle::ProcessDestroys();
    SceneManager::ProcessPendingSwitch();
    RunHooks(FramePhase::EndOfFrame);

    Enter(FramePhase::Render);
    RunHooks(FramePhase::Render);

    s.inFrame = false;
}

bool FrameLoop::inFrame() { return S().inFrame; }

FramePhase FrameLoop::currentPhase() { return S().phase; }

}  // namespace engine
