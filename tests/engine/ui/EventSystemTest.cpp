/*
 * Checks how pointer input turns into drags and selection changes, using small components that
 * write down the callbacks they get. Tests queue input, run frames, and compare the recorded calls
 * in order.
 */
#include "engine/ui/EventSystem.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/UiScene.h"

namespace engine {
namespace {

// Records the drag it is given, as a dragged icon would.
struct Dragged : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    std::vector<std::string> calls;
    // The press point comes from the event, not from where the pointer was when the drag began,
    // and the deltas are summed over all drag calls.
    Vector2 pressedAt, total;
    void OnBeginDrag(PointerEventData& e) override {
        calls.push_back("begin");
        pressedAt = e.pressPosition;
    }
    void OnDrag(PointerEventData& e) override {
        calls.push_back("drag");
        total += e.delta;
    }
    // The odd spelling marks an end that arrives with the dragging flag already off, so comparing
    // the call list checks the flag too.
    void OnEndDrag(PointerEventData& e) override { calls.push_back(e.dragging ? "end" : "end?"); }
};

struct Selected : Component, ISelectHandler, IDeselectHandler {
    // Shared by several objects so that the order of calls between them shows. It must be set
    // before the object is first selected, as both handlers use it unchecked.
    std::vector<std::string>* log = nullptr;
    // Makes the handler try to change the selection from inside a selection change.
    bool grabOnSelect = false;
    void OnSelect() override {
        log->push_back("select " + name());
        if (grabOnSelect) EventSystem::SetSelectedGameObject(nullptr);
    }
    void OnDeselect() override { log->push_back("deselect " + name()); }
};

TEST_F(UiScene, DragsBeginPastTheThresholdOnTheNearestDraggable) {
    RectTransform* icon = Box("icon", root, {0, 0}, {100, 100});
    Box("picture", icon, {0, 0}, {50, 50});  // pressed, but the parent is what drags
    auto& d = icon->gameObject().AddComponent<Dragged>();
    Input::PressButton({360, 640});
    Frames();
    Input::MovePointer({366, 640});  // under 10 pixels
    Frames();
    EXPECT_TRUE(d.calls.empty());
    // Two moves in one frame stay two drag calls.
    Input::MovePointer({380, 650});
    Input::MovePointer({400, 700});
    Frames();
    Input::ReleaseButton({400, 700});
    Frames();
    EXPECT_EQ(d.calls, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
    EXPECT_EQ(d.pressedAt, Vector2(360, 640));
    // Steps of {14, 10} and {20, 50} make {34, 60}. The first 6 pixels, moved before the drag
    // began, are not included.
    EXPECT_EQ(d.total, Vector2(34, 60)) << "deltas after the press add up to the move";
}

TEST_F(UiScene, ADraggedObjectMayVanishMidDrag) {
    RectTransform* icon = Box("icon", root, {0, 0}, {100, 100});
    auto& d = icon->gameObject().AddComponent<Dragged>();
    Input::PressButton({360, 640});
    Input::MovePointer({400, 640});
    Frames();
    // A 40 pixel move in the same frame as the press already gives both the begin and one drag.
    EXPECT_EQ(d.calls.size(), 2u);
    // The component goes with its object, so d must not be read after this.
    Destroy(&icon->gameObject());
    Frames();
    Input::MovePointer({450, 640});
    Input::ReleaseButton({450, 640});
    Frames();

    // The next gesture starts afresh on what lies there now.
    auto& next = Box("next", root, {0, 0}, {100, 100})->gameObject().AddComponent<Dragged>();
    Drag({360, 640}, {360, 700}, 2);
    EXPECT_EQ(next.calls, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
}

TEST_F(UiScene, PressesMoveTheSelection) {
    std::vector<std::string> log;
    auto add = [&](const char* name, Vector2 at) {
        auto& s = Box(name, root, at, {100, 100})->gameObject().AddComponent<Selected>();
        s.log = &log;
        return &s;
    };
    Selected* a = add("a", {-200, 0});
    add("b", {200, 0});
    Tap({160, 640});
    Tap({560, 640});
    // Tapping what is already selected logs nothing.
    Tap({560, 640});
    Tap({360, 100});  // nothing there
    EXPECT_EQ(log, (std::vector<std::string>{"select a", "deselect a", "select b", "deselect b"}));
    Input::PressButton({160, 640}, PointerButton::Secondary);
    Frames();
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr) << "only the primary button selects";

    LogCapture capture;
    // The nested request to clear the selection is refused with a log message, so the outer change
    // stands and a stays selected.
    a->grabOnSelect = true;
    EventSystem::SetSelectedGameObject(&a->gameObject());
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), &a->gameObject());
    EXPECT_TRUE(capture.ContainsPart("while the selection changes"));
}

}  // namespace
}  // namespace engine
