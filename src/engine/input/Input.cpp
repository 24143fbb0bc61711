/*
 * Collects input events in a queue and, once per frame, turns them into the state the getters
 * read. Push only appends; a pushed event shows in a getter only after BeginFrame has swapped the
 * queue into the frame list, let the filter remove events, cleared the per-frame flags and applied
 * the rest in order. Attach has the frame loop's input phase do this and then emit onFrame, so
 * listeners see finished state. Queue, frame list and flags share one State, which Reset replaces
 * whole; the filter, the attachment and the signal live outside it and outlast a Reset.
 */
#include "engine/input/Input.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/EngineAttachment.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr size_t kKeys = static_cast<size_t>(Key::Count);

// Two lifetimes share this struct: pointer, held, keyHeld and acceleration carry over from frame
// to frame, while down, up, keyDown, keyUp, wheel and both strings start over in each BeginFrame
// that does its work.
struct State {
    std::vector<InputEvent> pending;
    std::vector<InputEvent> frame;
    Vector2 pointer;
    std::array<bool, kPointerButtonCount> held{}, down{}, up{};
    std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};
    float wheel = 0.0f;
    std::string text;
    std::string secretText;
    Vector3 acceleration{0.0f, 0.0f, -1.0f};  // lying flat, screen up
    // Time::frameCount() at the last BeginFrame run inside a frame; -1 until there has been one.
    int begunFrame = -1;
};

State& S() {
    static State state;
    return state;
}

// Allocated once and never deleted, so no destructor runs at program exit, when other statics may
// already be gone. onFrame() keeps its signal the same way.
EngineAttachment& Attached() {
    static EngineAttachment& attachment = *new EngineAttachment;
    return attachment;
}

Input::EventFilter& Filter() {
    static Input::EventFilter filter;
    return filter;
}

size_t Index(PointerButton b) { return static_cast<size_t>(b); }
// A key outside the table shares slot 0 instead of indexing past the arrays; a negative value
// turns into a huge size_t and ends there too.
size_t Index(Key k) { return static_cast<size_t>(k) < kKeys ? static_cast<size_t>(k) : 0; }

void PushButton(InputEvent::Type type, Vector2 position, PointerButton button) {
    InputEvent e;
    e.type = type;
    e.position = position;
    e.button = button;
    Input::Push(std::move(e));
}

void PushKey(InputEvent::Type type, Key key) {
    InputEvent e;
    e.type = type;
    e.key = key;
    Input::Push(std::move(e));
}

}  // namespace

Vector2 Input::PointerPosition() { return S().pointer; }
bool Input::GetButton(PointerButton b) { return S().held[Index(b)]; }
bool Input::GetButtonDown(PointerButton b) { return S().down[Index(b)]; }
bool Input::GetButtonUp(PointerButton b) { return S().up[Index(b)]; }
float Input::WheelDelta() { return S().wheel; }
const std::string& Input::TypedText() { return S().text; }
bool Input::GetKey(Key k) { return S().keyHeld[Index(k)]; }
bool Input::GetKeyDown(Key k) { return S().keyDown[Index(k)]; }
bool Input::GetKeyUp(Key k) { return S().keyUp[Index(k)]; }
Vector3 Input::Acceleration() { return S().acceleration; }
const std::vector<InputEvent>& Input::FrameEvents() { return S().frame; }

// Has to come after the frame's BeginFrame, which clears the note. A second call in the same frame
// replaces the first kind.
void Input::NoteSecretText(std::string kind) { S().secretText = std::move(kind); }

const std::string& Input::FrameSecretText() { return S().secretText; }

void Input::Push(InputEvent event) { S().pending.push_back(std::move(event)); }

void Input::Attach() {
    if (Attached().attached()) return;
    // What was pushed while detached belongs to no frame.
    Reset();
    Attached().Attach(
        FramePhase::Input,
        [] {
            BeginFrame();
            onFrame().Emit();
        },
        [] { Reset(); });
}

void Input::Detach() { Attached().Detach(); }

Signal<>& Input::onFrame() {
    static Signal<>& s = *new Signal<>;
    return s;
}

void Input::BeginFrame() {
    State& s = S();
    // Once per frame, however many hooks ask: a second call would drop this frame's events.
    if (FrameLoop::inFrame()) {
        if (s.begunFrame == Time::frameCount()) return;
        s.begunFrame = Time::frameCount();
    }
    // The swap leaves the queue free for new events: what a filter or listener pushes from here on
    // waits for the next BeginFrame. Clearing then drops the previous frame's events, which the
    // swap moved into pending.
    s.frame.swap(s.pending);
    s.pending.clear();
    if (Filter()) std::erase_if(s.frame, [](const InputEvent& e) { return Filter()(e); });
    s.down.fill(false);
    s.up.fill(false);
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.wheel = 0.0f;
    s.text.clear();
    s.secretText.clear();
    // Order matters, because later events overwrite earlier ones. A press and release within one
    // frame leave down and up both true and held false, so a quick click is still seen; wheel
    // steps of 1 and -3 add up to -2.
    for (const InputEvent& e : s.frame) {
        switch (e.type) {
            case InputEvent::Type::PointerMove: s.pointer = e.position; break;
            case InputEvent::Type::ButtonDown:
                s.pointer = e.position;
                s.down[Index(e.button)] = true;
                s.held[Index(e.button)] = true;
                break;
            case InputEvent::Type::ButtonUp:
                s.pointer = e.position;
                s.up[Index(e.button)] = true;
                s.held[Index(e.button)] = false;
                break;
            case InputEvent::Type::Wheel: s.wheel += e.wheel; break;
            case InputEvent::Type::Text: s.text += e.text; break;
            case InputEvent::Type::KeyDown:
                // Key repeat sends more downs while held; only the first counts as pressed.
                if (!s.keyHeld[Index(e.key)]) s.keyDown[Index(e.key)] = true;
                s.keyHeld[Index(e.key)] = true;
                break;
            case InputEvent::Type::KeyUp:
                s.keyUp[Index(e.key)] = true;
                s.keyHeld[Index(e.key)] = false;
                break;
            case InputEvent::Type::Accelerometer: s.acceleration = e.acceleration; break;
        }
    }
}

void Input::Reset() { S() = State{}; }

void Input::SetEventFilter(EventFilter filter) { Filter() = std::move(filter); }

void Input::MovePointer(Vector2 position) {
    InputEvent e;
    e.type = InputEvent::Type::PointerMove;
    e.position = position;
    Push(std::move(e));
}

void Input::PressButton(Vector2 position, PointerButton button) {
    PushButton(InputEvent::Type::ButtonDown, position, button);
}

void Input::ReleaseButton(Vector2 position, PointerButton button) {
    PushButton(InputEvent::Type::ButtonUp, position, button);
}

void Input::ScrollWheel(float delta) {
    InputEvent e;
    e.type = InputEvent::Type::Wheel;
    e.wheel = delta;
    Push(std::move(e));
}

void Input::TypeText(std::string utf8) {
    InputEvent e;
    e.type = InputEvent::Type::Text;
    e.text = std::move(utf8);
    Push(std::move(e));
}

void Input::PressKey(Key key) { PushKey(InputEvent::Type::KeyDown, key); }

void Input::ReleaseKey(Key key) { PushKey(InputEvent::Type::KeyUp, key); }

void Input::SetAcceleration(Vector3 acceleration) {
    InputEvent e;
    e.type = InputEvent::Type::Accelerometer;
    e.acceleration = acceleration;
    Push(std::move(e));
}

}  // namespace engine
