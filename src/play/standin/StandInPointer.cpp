#include "play/standin/StandInPointer.h"

#include "engine/input/Input.h"

namespace {

// Input turns queued events into frame state once per frame through its own hook.
void HookInput() { engine::Input::InstallFrameHook(); }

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
