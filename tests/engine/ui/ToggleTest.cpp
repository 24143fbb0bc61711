/*
 * Drives toggles with taps through the input path and checks their on state together with the
 * order of their change events. MakeToggle puts a smaller check image in a box, hands it to the
 * toggle as its graphic and logs each change in `changes` as the name plus + or -. The group tests
 * run a frame before they act, because the group picks its first toggle when it starts.
 */
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiScene.h"

namespace engine {
namespace {

class ToggleTest : public UiScene {
protected:
    Toggle& MakeToggle(const char* name, Vector2 position, ToggleGroup* group = nullptr) {
        RectTransform* r = Box(name, root, position, {80, 80});
        Toggle& t = r->gameObject().AddComponent<Toggle>();
        RectTransform* check = Box("check", r, {0, 0}, {40, 40});
        // The check lies at the box's centre, just where At() aims the tap. With its hits off, the
        // raycast lands on the box that carries the Toggle.
        check->gameObject().GetComponent<Image>()->SetRaycastTarget(false);
        t.SetGraphic(check->gameObject().GetComponent<Image>());
        t.SetGroup(group);
        t.onValueChanged().AddListener(
            [this, name](bool on) { changes.push_back(std::string(name) + (on ? "+" : "-")); });
        return t;
    }
    Vector2 At(const Toggle& t) { return Centre(*t.rectTransform()); }
    std::vector<std::string> changes;
};

TEST_F(ToggleTest, ATapFlipsItAndShowsTheCheckMark) {
    Toggle& t = MakeToggle("sound", {0, 0});
    EXPECT_FALSE(t.graphic()->enabled());
    Tap(At(t));
    EXPECT_TRUE(t.isOn());
    EXPECT_TRUE(t.graphic()->enabled());
    Tap(At(t));
    EXPECT_FALSE(t.isOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"sound+", "sound-"}));

    // The silent setter adds no entry, and SetIsOn(true) then finds the value already true, so the
    // count stays at the two taps.
    t.SetIsOnWithoutNotify(true);
    t.SetIsOn(true);
    EXPECT_EQ(changes.size(), 2u) << "no event without a change";
    t.SetInteractable(false);
    Tap(At(t));
    EXPECT_TRUE(t.isOn());
}

TEST_F(ToggleTest, AGroupKeepsExactlyOneOn) {
    auto& group = root->gameObject().AddComponent<ToggleGroup>();
    Toggle& a = MakeToggle("a", {-200, 0}, &group);
    Toggle& b = MakeToggle("b", {0, 0}, &group);
    Toggle& c = MakeToggle("c", {200, 0}, &group);
    Frames();  // the group starts and turns its first toggle on
    EXPECT_TRUE(a.isOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"a+"}));

    changes.clear();
    Tap(At(c));
    EXPECT_FALSE(a.isOn());
    EXPECT_TRUE(c.isOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"a-", "c+"}));

    changes.clear();
    Tap(At(c));
    EXPECT_TRUE(c.isOn()) << "the last one on stays on";
    EXPECT_TRUE(changes.empty());

    group.SetAllowSwitchOff(true);
    Tap(At(c));
    EXPECT_FALSE(c.isOn());
    EXPECT_FALSE(group.AnyTogglesOn());
    // Turned on by code, not by a tap, b must still show up in the group's list.
    b.SetIsOn(true);
    EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>{&b});

    // A toggle that leaves the group no longer switches the others.
    b.SetGroup(nullptr);
    a.SetIsOn(true);
    EXPECT_TRUE(b.isOn());
    EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>{&a});
}

TEST_F(ToggleTest, ADestroyedMemberLeavesTheGroup) {
    auto& group = root->gameObject().AddComponent<ToggleGroup>();
    Toggle& a = MakeToggle("a", {-200, 0}, &group);
    Toggle& b = MakeToggle("b", {0, 0}, &group);
    Frames();
    Destroy(&a.gameObject());
    // Destroy is carried out at the end of a frame, so one has to pass before the group is asked.
    Frames();
    b.SetIsOn(true);
    EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>{&b});
}

}  // namespace
}  // namespace engine
