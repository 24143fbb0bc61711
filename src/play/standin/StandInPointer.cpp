/*
 * Turns the engine's queued input into this frame's list of primary-button presses and releases,
 * and feeds that same queue. Each entry point installs the frame hooks first, so it doesn't matter
 * which one is called first. The list holds what BeginFrame has already taken over, not what is
 * still queued.
 */
#include "play/standin/StandInPointer.h"

#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/input/Input.h"

namespace {

// Nothing on main turns queued input into frame state yet; this does, once per frame.
void HookInput() {
    // The initializer of a local static runs once, so repeated calls can't add a second BeginFrame
    // per frame.
    static const bool hooked = [] {
        engine::FrameLoop::AddHook(engine::FramePhase::Input, [] { engine::Input::BeginFrame(); });
        engine::Engine::onReset().Connect([] { engine::Input::Reset(); });
        return true;
    }();
    (void)hooked;
}

}  // namespace

std::vector<StandInPointer::Event> StandInPointer::FrameEvents() {
    HookInput();
    std::vector<Event> out;
    for (const engine::InputEvent& e : engine::Input::FrameEvents()) {
        if (e.button != engine::PointerButton::Primary) continue;
        if (e.type == engine::InputEvent::Type::ButtonDown) out.push_back({true, e.position.x, e.position.y});
        if (e.type == engine::InputEvent::Type::ButtonUp) out.push_back({false, e.position.x, e.position.y});
    }
    return out;
}

void StandInPointer::Press(float x, float y) {
    HookInput();
    engine::Input::PressButton({x, y});
}

void StandInPointer::Release(float x, float y) {
    HookInput();
    engine::Input::ReleaseButton({x, y});
}
