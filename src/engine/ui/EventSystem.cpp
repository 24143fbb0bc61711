/*
 * Runs the frame's input events through a small state machine per pointer button and calls the
 * handlers on the objects concerned. Process refits the canvases, replays the events in order,
 * then updates the selected object. A press records its target and possible drag object, moves may
 * turn it into a drag, and the release sends up, click and end-drag before clearing the record.
 * Objects are held through handles and looked up again after handlers ran, since a handler may
 * destroy them.
 */
#include "engine/ui/EventSystem.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/EngineAttachment.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr float kDoubleClickSeconds = 0.3f;

// What one button remembers from press to release. The last three fields outlive the release,
// because the next press needs them to count repeated clicks.
struct ButtonState {
    bool down = false;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    Vector2 pressPosition;
    Handle<GameObject> press, rawPress, drag;
    Handle<GameObject> lastClicked;
    int clickCount = 0;
    float clickTime = -1e9f;
};

struct State {
    Vector2 pointer;
    Vector2 delta;
    std::array<ButtonState, kPointerButtonCount> buttons;
    Handle<GameObject> selected;
    bool selecting = false;
    float dragThreshold = 10.0f;
};

State& S() {
    static State& s = *new State;
    return s;
}

EngineAttachment& Attached() {
    static EngineAttachment& attachment = *new EngineAttachment;
    return attachment;
}

// Builds a snapshot of the button's state, so callers must update that state first. Changes a
// handler makes to the event do not flow back, except for useDragThreshold, which Press copies
// out.
PointerEventData EventFor(PointerButton button, GameObject* current = nullptr) {
    const ButtonState& b = S().buttons[static_cast<size_t>(button)];
    PointerEventData e;
    e.button = button;
    e.position = S().pointer;
    e.delta = S().delta;
    e.pressPosition = b.pressPosition;
    e.pointerCurrentRaycast = current;
    e.pointerPress = b.press.get();
    e.rawPointerPress = b.rawPress.get();
    e.pointerDrag = b.drag.get();
    e.dragging = b.dragging;
    e.eligibleForClick = b.eligibleForClick;
    e.clickCount = b.clickCount;
    e.clickTime = b.clickTime;
    return e;
}

void Drag(PointerButton button) {
    ButtonState& b = S().buttons[static_cast<size_t>(button)];
    GameObject* drag = b.drag.get();
    if (!b.down || !drag) return;
    if (!b.dragging) {
        const float moved = (S().pointer - b.pressPosition).magnitude();
        // The distance is measured from the press, not from the last move. With a threshold of 10,
        // a press at (100, 100) moved to (106, 108) has travelled exactly 10 and starts the drag.
        if (b.useDragThreshold && moved < S().dragThreshold) return;
        if (!b.useDragThreshold && moved <= 0) return;
        // Set before the event is built, so OnBeginDrag already sees dragging as true.
        b.dragging = true;
        PointerEventData e = EventFor(button);
        EventSystem::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        // The drag takes the gesture: the pressed object is let go without a click.
        if (GameObject* press = b.press.get(); press && press != drag) {
            PointerEventData up = EventFor(button);
            EventSystem::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(up); });
            b.press = {};
            b.eligibleForClick = false;
        }
    }
    // The begin-drag and pointer-up handlers may have destroyed the object, so the handle is read
    // again.
    if (!(drag = b.drag.get())) return;
    PointerEventData e = EventFor(button);
    EventSystem::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
}

void MoveTo(Vector2 position) {
    S().delta = position - S().pointer;
    S().pointer = position;
    // Button events come through here too; one at an unchanged position must not send a drag.
    if (S().delta == Vector2{}) return;
    for (int i = 0; i < kPointerButtonCount; ++i) Drag(static_cast<PointerButton>(i));
}

void Press(PointerButton button) {
    ButtonState& b = S().buttons[static_cast<size_t>(button)];
    b.down = true;
    b.dragging = false;
    b.eligibleForClick = true;
    b.useDragThreshold = true;
    b.pressPosition = S().pointer;
    S().delta = {};
    GameObject* hit = UiRaycast::Topmost(S().pointer);
    b.rawPress = hit;
    // When nothing selectable was hit, this passes null and so clears the selection. It runs
    // before OnPointerDown, so the old object hears OnDeselect before the new press is reported.
    if (button == PointerButton::Primary)
        EventSystem::SetSelectedGameObject(EventSystem::GetEventHandler<ISelectHandler>(hit));

    GameObject* press = EventSystem::GetEventHandler<IPointerDownHandler>(hit);
    // An object that handles only clicks still has to be recorded as pressed, or Release would
    // have nothing to click.
    if (!press) press = EventSystem::GetEventHandler<IPointerClickHandler>(hit);
    const float now = Time::unscaledTime();
    // Time runs from the last completed click to this press. After a click at 1.0 s, a press on
    // the same object at 1.2 s counts 2, while one at 1.4 s starts again at 1.
    const bool again = press && b.lastClicked.get() == press && now - b.clickTime < kDoubleClickSeconds;
    b.clickCount = again ? b.clickCount + 1 : 1;
    b.press = press;
    b.drag = EventSystem::GetEventHandler<IDragHandler>(hit);

    PointerEventData e = EventFor(button, hit);
    EventSystem::Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    if (GameObject* drag = b.drag.get()) {
        PointerEventData d = EventFor(button, hit);
        EventSystem::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
        // The object to be dragged can turn the threshold off in its handler; any movement then
        // starts the drag.
        b.useDragThreshold = d.useDragThreshold;
    }
}

void Release(PointerButton button) {
    ButtonState& b = S().buttons[static_cast<size_t>(button)];
    // A release without a recorded press, such as after Reset, does nothing.
    if (!b.down) return;
    PointerEventData e = EventFor(button, UiRaycast::Topmost(S().pointer));
    EventSystem::Execute<IPointerUpHandler>(b.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // Looked up again: the release handler may have changed what lies under the pointer.
    GameObject* hit = UiRaycast::Topmost(S().pointer);
    GameObject* press = b.press.get();
    // A click needs the release to resolve to the pressed object. Hitting a child of a button is
    // enough, since the search climbs to the nearest click handler.
    if (press && b.eligibleForClick && press == EventSystem::GetEventHandler<IPointerClickHandler>(hit)) {
        b.lastClicked = press;
        // Stored before the event is built, so the click handler sees its own click's time.
        b.clickTime = Time::unscaledTime();
        PointerEventData c = EventFor(button, hit);
        EventSystem::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(c); });
    }
    if (GameObject* drag = b.drag.get(); drag && b.dragging) {
        PointerEventData d = EventFor(button, hit);
        EventSystem::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    // Cleared last, because the events above are built from these fields.
    b.down = false;
    b.dragging = false;
    b.press = b.rawPress = b.drag = {};
}

void Scroll(float wheel) {
    GameObject* hit = UiRaycast::Topmost(S().pointer);
    // The wheel belongs to no button, so the event carries the primary button's state.
    PointerEventData e = EventFor(PointerButton::Primary, hit);
    e.scrollDelta = {0, wheel};
    EventSystem::Execute<IScrollHandler>(EventSystem::GetEventHandler<IScrollHandler>(hit),
                                         [&](IScrollHandler& h) { h.OnScroll(e); });
}

}  // namespace

void EventSystem::Attach() {
    Attached().Attach(
        Input::onFrame(), [] { Process(); }, [] { Reset(); });
}

void EventSystem::Detach() { Attached().Detach(); }

GameObject* EventSystem::currentSelectedGameObject() { return S().selected.get(); }

void EventSystem::SetSelectedGameObject(GameObject* object) {
    State& s = S();
    if (s.selecting) {
        Log::Warning("SetSelectedGameObject called while the selection changes; ignored");
        return;
    }
    GameObject* old = s.selected.get();
    if (old == object) return;
    s.selecting = true;
    // Changed before either callback, so both OnDeselect and OnSelect already see the new object
    // as selected. The selecting flag keeps them from changing it again midway.
    s.selected = object;
    Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
    s.selecting = false;
}

float EventSystem::pixelDragThreshold() { return S().dragThreshold; }
void EventSystem::SetPixelDragThreshold(float pixels) { S().dragThreshold = pixels < 0 ? 0 : pixels; }

bool EventSystem::IsPointerOverGameObject() { return UiRaycast::Topmost(S().pointer) != nullptr; }

void EventSystem::Process() {
    // Comes first so that hit tests use rectangles that match the current window size.
    Canvas::ForceUpdateCanvases();
    // The events are copied, so input injected by a handler cannot disturb this loop.
    const std::vector<InputEvent> events = Input::FrameEvents();
    for (const InputEvent& e : events) {
        switch (e.type) {
            case InputEvent::Type::PointerMove: MoveTo(e.position); break;
            case InputEvent::Type::ButtonDown:
                MoveTo(e.position);
                Press(e.button);
                break;
            case InputEvent::Type::ButtonUp:
                // The move comes before the release: a jump past the threshold in the release
                // event itself still begins a drag, which can take the click from the pressed
                // object.
                MoveTo(e.position);
                Release(e.button);
                break;
            case InputEvent::Type::Wheel: Scroll(e.wheel); break;
            default: break;
        }
    }
    // An inactive object stays selected but gets no updates until it is active again.
    if (GameObject* selected = S().selected.get(); selected && selected->activeInHierarchy())
        Execute<IUpdateSelectedHandler>(selected, [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
}

// Drops the selection without calling OnDeselect, and puts the drag threshold back to its default
// of 10.
void EventSystem::Reset() { S() = State{}; }

}  // namespace engine
