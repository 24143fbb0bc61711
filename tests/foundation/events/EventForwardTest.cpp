/*
 * Checks that a tap on a large area is passed on to another object, and that the area's own
 * callbacks run only if that object accepts the click. The tests tap the centre and read the order
 * of events from `calls`.
 */
#include "foundation/events/EventForward.h"

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/UiScene.h"

namespace {

using NxaEvents::EventForward;

class EventForwardTest : public engine::UiScene {
protected:
    // A wide hit area at the centre that forwards to a small button out of the way.
    EventForward& MakeArea(engine::GameObject* target) {
        engine::RectTransform* area = Box("area", root, {0, 0}, {400, 200});
        auto& forward = area->gameObject().AddComponent<EventForward>();
        forward.target = engine::Handle<engine::GameObject>(target);
        forward.SuccessAction = [this] { calls.push_back("success"); };
        forward.OnAreaClick.AddListener(this, &EventForwardTest::AreaClicked);
        return forward;
    }
    engine::GameObject* MakeButton() {
        // Placed 400 away from the centre, while the area reaches only 100 in that direction, so a
        // tap at the centre can get here by forwarding alone.
        engine::RectTransform* r = Box("small", root, {0, 400}, {40, 40});
        r->gameObject().AddComponent<engine::Button>().onClick().AddListener([this] { calls.push_back("button"); });
        return &r->gameObject();
    }
    void AreaClicked() { calls.push_back("area"); }
    const engine::Vector2 centre{360, 640};
    std::vector<std::string> calls;
};

TEST_F(EventForwardTest, AClickOnTheAreaReachesTheTargetFirstThenTheCallbacks) {
    MakeArea(MakeButton());
    Tap(centre);
    EXPECT_EQ(calls, (std::vector<std::string>{"button", "success", "area"}));
}

TEST_F(EventForwardTest, NoTargetOrATargetThatHearsNoClicksCallsNothing) {
    // Without a target neither SuccessAction nor OnAreaClick may run, although the area itself was
    // hit.
    EventForward& forward = MakeArea(nullptr);
    Tap(centre);
    EXPECT_TRUE(calls.empty());

    // This box has no Button, so it exists as a target but has nothing to take the click.
    engine::RectTransform* plain = Box("plain", root, {0, 400}, {40, 40});
    forward.target = engine::Handle<engine::GameObject>(&plain->gameObject());
    Tap(centre);
    EXPECT_TRUE(calls.empty());

    // A target destroyed since it was set counts as unset.
    engine::GameObject* button = MakeButton();
    forward.target = engine::Handle<engine::GameObject>(button);
    // The component keeps its handle, which no longer leads to an object after this, so the tap
    // ends as it did with no target.
    engine::DestroyImmediate(button);
    Tap(centre);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
