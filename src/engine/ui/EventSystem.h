#pragma once
// Turns the frame's pointer, wheel and key events into UI events, in the order they happened,
// during the frame's input phase (before any Update). A press goes to the topmost raycast target
// under the pointer (UiRaycast) and, from there, to the nearest object that handles it; moving a
// held pointer past the drag threshold begins a drag on the nearest draggable object, which takes
// the gesture from a pressed button (no click then); releasing over the pressed object clicks it.
// The primary button also moves the selection (an input field's focus) to what it pressed.
// Tests inject events with Input::PressButton/MovePointer/ReleaseButton and run frames: the same
// path a window backend uses.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiRaycast.h"

namespace engine {

class EventSystem {
public:
    // Listens to Input::onFrame() and to Engine::Reset(). Called by Engine::Start(), after
    // Input::Attach(); Detach() by Engine::Stop().
    static void Attach();
    static void Detach();

    static GameObject* currentSelectedGameObject();
    // Deselects the old object and selects the new one (null clears). Ignored, with a warning,
    // when called from inside OnSelect/OnDeselect.
    static void SetSelectedGameObject(GameObject* object);

    // Pixels a held pointer travels before a drag begins (10 by default).
    static float pixelDragThreshold();
    static void SetPixelDragThreshold(float pixels);

    // Whether any UI raycast target lies under the pointer now.
    static bool IsPointerOverGameObject();
    static std::vector<RaycastResult> RaycastAll(Vector2 screen) { return UiRaycast::RaycastAll(screen); }

    // The nearest object from `object` up through its ancestors with an enabled handler H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* object) {
        for (GameObject* go = object; go;
             go = go->transform().parent() ? &go->transform().parent()->gameObject() : nullptr)
            if (HasHandler<H>(*go)) return go;
        return nullptr;
    }
    template <class H>
    static bool HasHandler(const GameObject& go) {
        for (H* h : go.GetComponents<H>())
            if (auto* c = dynamic_cast<Component*>(h); c && c->isActiveAndEnabled()) return true;
        return false;
    }
    // Calls `call(handler)` on every enabled H of `object`; false when there was none. A handler
    // destroyed by an earlier one is skipped.
    template <class H, class Call>
    static bool Execute(GameObject* object, Call&& call) {
        if (!object) return false;
        std::vector<Handle<Component>> targets;
        for (H* h : object->GetComponents<H>())
            if (auto* c = dynamic_cast<Component*>(h)) targets.emplace_back(c);
        bool any = false;
        for (const auto& target : targets) {
            Component* c = target.get();
            if (!c || !c->isActiveAndEnabled()) continue;
            any = true;
            call(*dynamic_cast<H*>(c));
        }
        return any;
    }

    // The input phase's work; the installed hook calls it once per frame.
    static void Process();
    static void Reset();
};

}  // namespace engine
