#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/input/InputEvent.h"

namespace engine {

// Pointer, keys, text and accelerometer as the game reads them during a frame. Backends (the SDL
// window) and tests feed events with Push(); BeginFrame(), run by the frame loop's input phase
// before any update, turns what arrived since the last frame into this frame's state and then
// tells onFrame() (the UI's pointer handling listens there). Engine::Start() attaches it to the
// frame loop, Engine::Stop() detaches it; Engine::Reset() forgets everything.
// Everything here is main-thread only.
class Input {
public:
    // --- read by the game ---
    static Vector2 PointerPosition();
    static bool GetButton(PointerButton button);      // held after this frame's events
    static bool GetButtonDown(PointerButton button);  // pressed during this frame
    static bool GetButtonUp(PointerButton button);    // released during this frame
    static float WheelDelta();                        // summed over the frame
    // A named axis: "Mouse ScrollWheel" is the wheel at 0.1 a notch; unknown names give 0.
    static float GetAxis(std::string_view name);
    static const std::string& TypedText();  // UTF-8 typed during the frame
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static Vector3 Acceleration();
    // This frame's events in the order they happened (the UI reads presses and releases from it).
    static const std::vector<InputEvent>& FrameEvents();
    // A field that holds a secret (its kind: "name", "id") took this frame's typed text; a
    // recording writes that text masked. Cleared each frame.
    static void NoteSecretText(std::string kind);
    static const std::string& FrameSecretText();

    // --- fed by a backend or a test ---
    static void Push(InputEvent event);
    // Within a frame only the first call counts.
    static void BeginFrame();
    // Forgets all state and pending events.
    static void Reset();
    // Makes the frame loop call BeginFrame() and onFrame() at the start of every frame, and
    // Engine::Reset() call Reset(); starts from no input. Called by Engine::Start(); Detach() by
    // Engine::Stop().
    static void Attach();
    static void Detach();
    // After BeginFrame(), each frame.
    static Signal<>& onFrame();
    // Sees every event, in order, before the frame does; an event it takes (returns true for)
    // reaches neither this frame's state nor FrameEvents(). Overlays that own the keyboard while
    // shown (the developer console) sit here. One filter at a time; Reset() keeps it.
    using EventFilter = std::function<bool(const InputEvent&)>;
    static void SetEventFilter(EventFilter filter);

    // Shorthands over Push for backends and tests.
    static void MovePointer(Vector2 position);
    static void PressButton(Vector2 position, PointerButton button = PointerButton::Primary);
    static void ReleaseButton(Vector2 position, PointerButton button = PointerButton::Primary);
    static void ScrollWheel(float delta);
    static void TypeText(std::string utf8);
    static void PressKey(Key key);
    static void ReleaseKey(Key key);
    static void SetAcceleration(Vector3 acceleration);
};

}  // namespace engine
