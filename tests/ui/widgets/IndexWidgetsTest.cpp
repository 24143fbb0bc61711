// Index, switch and frame widgets.
#include <memory>

#include "../TestSprites.h"
#include "../UiWindowScene.h"
#include "engine/ui/Shadow.h"
#include "ui/widgets/UIAtlasFrame.h"
#include "ui/widgets/UIColorIndex.h"
#include "ui/widgets/UIFrameAnimate.h"
#include "ui/widgets/UIFrameIndex.h"
#include "ui/widgets/UIPivotIndex.h"
#include "ui/widgets/UIPositionIndex.h"
#include "ui/widgets/UISwitchChild.h"

namespace uitest {
namespace {

class IndexWidgetsTest : public UiWindowScene {
protected:
    // With no parent given, the node goes straight under the canvas.
    GameObject* Node(const char* name = "node", Transform* parent = nullptr) {
        return Box(name, parent ? parent : &canvasObject->transform(), {0, 0}, {100, 100});
    }
    // The null check lets an image without a sprite be compared like the others.
    static std::string SpriteName(GameObject* go) {
        auto s = go->GetComponent<Image>()->sprite();
        return s ? s->name : "";
    }
};

TEST_F(IndexWidgetsTest, SwitchPatternsOverFourChildren) {
    using Mode = UISwitchChild::MODE;
    struct Case {
        Mode mode;
        bool reverse;
        int set, stored;
        const char* shown;  // per child in sibling order
    };
    // SELECT_ONE clamps to a child position, 0 to 3, so 9 is stored as 3. The counting modes clamp
    // to a number of children, 0 to 4, so the same 9 is stored as 4. Reversing counts from the
    // last child but leaves the stored value as it was set: HIDE_COUNT with 3 hides the last three
    // and keeps the first.
    const Case cases[] = {
        {Mode::SELECT_ONE, false, 2, 2, "..x."},    {Mode::SELECT_ONE, false, 9, 3, "...x"},
        {Mode::SELECT_ONE, false, -1, 0, "x..."},   {Mode::SELECT_ONE, true, 0, 0, "...x"},
        {Mode::DISPLAY_COUNT, false, 4, 4, "xxxx"}, {Mode::DISPLAY_COUNT, false, 9, 4, "xxxx"},
        {Mode::DISPLAY_COUNT, false, 0, 0, "...."}, {Mode::DISPLAY_COUNT, true, 1, 1, "...x"},
        {Mode::HIDE_COUNT, false, 1, 1, ".xxx"},    {Mode::HIDE_COUNT, true, 3, 3, "x..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " reverse " << c.reverse << " set " << c.set);
        GameObject* go = Node("stars");
        for (int i = 0; i < 4; ++i) Node("star", &go->transform());
        auto& sw = go->AddComponent<UISwitchChild>();
        sw.mode = c.mode;
        sw.isReverse = c.reverse;
        // Comes after the mode and direction, because this call applies the pattern to the
        // children.
        sw.SetIndex(c.set);
        EXPECT_EQ(sw.index(), c.stored);
        std::string shown;
        for (Transform* t : go->transform().GetChildren()) shown += t->gameObject().activeSelf() ? 'x' : '.';
        EXPECT_EQ(shown, c.shown);
        // Removes the row of stars without having to run a frame between cases.
        DestroyImmediate(go);
    }
}

TEST_F(IndexWidgetsTest, SwitchActionsAndLookups) {
    GameObject* go = Node("tabs");
    std::vector<GameObject*> kids;
    for (int i = 0; i < 3; ++i) {
        GameObject* k = Node("tab", &go->transform());
        // Spaced 100 apart so that the position lookups below can tell the children apart.
        k->GetComponent<RectTransform>()->SetAnchoredPosition({100.0f * i, 0});
        k->AddComponent<Image>();
        auto& f = k->AddComponent<UIFrameIndex>();
        f.sprites = {NamedSprite("off"), NamedSprite("on")};
        kids.push_back(k);
    }
    auto& sw = go->AddComponent<UISwitchChild>();
    sw.action = UISwitchChild::ACTION::FRAME_INDEX;
    // In this action the chosen child gets frame 1 and the others frame 0; they are told apart by
    // picture and not by visibility.
    sw.SetIndex(1);
    EXPECT_EQ(SpriteName(kids[0]) + SpriteName(kids[1]) + SpriteName(kids[2]), "offonoff");
    EXPECT_EQ(sw.GetCurrentChild(), kids[1]);
    EXPECT_EQ(sw.GetChildPosition(7), kids[2]->transform().position()) << "clamped";
    // The position lookup reads the flag directly, so no new SetIndex is needed: index 0 now means
    // the last child.
    sw.isReverse = true;
    EXPECT_EQ(sw.GetChildPosition(0), kids[2]->transform().position());

    sw.action = UISwitchChild::ACTION::SCALE_ZERO;
    sw.isReverse = false;
    sw.mode = UISwitchChild::MODE::DISPLAY_COUNT;
    // A count of 2 keeps the first two at full scale and shrinks the third to zero.
    sw.SetIndex(2);
    EXPECT_EQ(kids[1]->transform().localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(kids[2]->transform().localScale(), Vector3(0, 0, 0));
    EXPECT_EQ(sw.GetCurrentChild(), kids[1]) << "the last one shown";
    // GetActiveChild goes by the active flag, so switching off the first child moves the answer to
    // the second.
    kids[0]->SetActive(false);
    EXPECT_EQ(sw.GetActiveChild(), kids[1]);
    // In a counting mode the highest index is the number of children, 3, and not the last
    // position, 2.
    EXPECT_EQ(sw.GetMaxIndex(), 3);
}

TEST_F(IndexWidgetsTest, FrameIndexKeepsItsPictureForAnUnsetEntry) {
    GameObject* go = Node();
    auto& image = go->AddComponent<Image>();
    auto& frames = go->AddComponent<UIFrameIndex>();
    // The sizes differ so that the size checks show which sprite last set the rectangle.
    frames.sprites = {NamedSprite("settings", 64, 64), nullptr, NamedSprite("pause", 80, 70)};
    frames.SetIndex(2);
    EXPECT_EQ(SpriteName(go), "pause");
    EXPECT_EQ(image.rectTransform()->sizeDelta(), Vector2(80, 70)) << "native size";
    // The index still moves to the empty entry, while the picture stays that of entry 2.
    frames.SetIndex(1);
    EXPECT_EQ(frames.index(), 1);
    EXPECT_EQ(SpriteName(go), "pause");
    frames.lockedSize = true;
    // Clamped to 0. The picture changes to the 64 x 64 sprite, but the rectangle keeps the 80 x 70
    // it had when the lock was set.
    frames.SetIndex(-4);
    EXPECT_EQ(frames.index(), 0);
    EXPECT_EQ(SpriteName(go), "settings");
    EXPECT_EQ(image.rectTransform()->sizeDelta(), Vector2(80, 70)) << "locked";
}

TEST_F(IndexWidgetsTest, ColourPositionAndPivotIndexes) {
    GameObject* go = Node("label");
    go->AddComponent<Image>();
    GameObject* child = Node("icon", &go->transform());
    child->AddComponent<Image>();
    auto& colours = go->AddComponent<UIColorIndex>();
    colours.colors = {Color::white(), {1, 0, 0, 1}};
    // Past the end of two colours, so the last one, red, is used. The child stays white until
    // forEachChild is on.
    colours.SetIndex(5);
    EXPECT_EQ(go->GetComponent<Image>()->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(child->GetComponent<Image>()->color(), Color::white());
    colours.forEachChild = true;
    // The colour reaches the child through this call; changing the flag is followed by setting the
    // index again.
    colours.SetIndex(1);
    EXPECT_EQ(child->GetComponent<Image>()->color(), Color(1, 0, 0, 1));
    auto& shadow = go->AddComponent<Shadow>();
    colours.type = UIColorIndex::TYPE::Shadow;
    colours.forEachChild = false;
    colours.SetIndex(1);
    EXPECT_EQ(shadow.effectColor(), Color(1, 0, 0, 1));
    colours.type = UIColorIndex::TYPE::Event;
    Color heard;
    colours.colorEvent.AddListener([&](Color c) { heard = c; });
    // With the Event type the colour goes out through colorEvent, and curColor records it too.
    colours.SetIndex(0);
    EXPECT_EQ(heard, Color::white());
    EXPECT_EQ(colours.curColor, Color::white());
    EXPECT_EQ(colours.GetColor(-3), Color::white());

    // Declared outside the block because the component is used again after the scope has ended.
    UIPositionIndex* positions = nullptr;
    {
        BuildScope scope;
        GameObject* p = Node("marker");
        positions = &p->AddComponent<UIPositionIndex>();
        positions->postions = {{0, 0, 0}, {50, 60, 0}};
        positions->SetIndex(1);  // before creation: stored only
        EXPECT_EQ(p->transform().localPosition(), Vector3(0, 0, 0));
    }
    EXPECT_EQ(positions->index(), 1);
    // The same index as the stored one, yet the position is applied now. A shortcut for unchanged
    // values in the setter would leave the marker at the origin.
    positions->SetIndex(1);
    EXPECT_EQ(positions->transform().localPosition(), Vector3(50, 60, 0));

    auto& pivots = Node("bubble")->AddComponent<UIPivotIndex>();
    pivots.pivots = {{0, 0}, {1, 0.5f}};
    // Clamped to the second pivot; the lookup below clamps -1 to the first.
    pivots.SetIndex(3);
    EXPECT_EQ(pivots.rect()->pivot(), Vector2(1, 0.5f));
    EXPECT_EQ(pivots.GetPivot(-1), Vector2(0, 0));
}

TEST_F(IndexWidgetsTest, AtlasFramesByNumberAndName) {
    auto atlas = std::make_shared<SpriteAtlas>("coins");
    for (const char* n : {"coin_0", "coin_3", "coin_99999", "gem"}) atlas->Add(NamedSprite(n, 30, 30));
    GameObject* go = Node();
    go->AddComponent<Image>();
    auto& frame = go->AddComponent<UIAtlasFrame>();
    frame.atlas = atlas;
    // The star is replaced by the index, so 3 becomes "coin_3".
    frame.atlasNameTemplate = "coin_*";
    frame.SetIndex(3);
    EXPECT_EQ(SpriteName(go), "coin_3");
    EXPECT_EQ(frame.frameName(), "coin_3");
    EXPECT_EQ(go->GetComponent<RectTransform>()->sizeDelta(), Vector2(30, 30));
    // The number is capped at 99999 before the name is built, so this finds the last coin in the
    // atlas.
    frame.SetIndex(200000);
    EXPECT_EQ(frame.frameName(), "coin_99999");
    EXPECT_EQ(SpriteName(go), "coin_99999");

    frame.SetIndex(7);  // not in the atlas, no default: cleared
    EXPECT_EQ(SpriteName(go), "");
    frame.defaultSprite = NamedSprite("unknown");
    // A name the atlas lacks falls back to the default sprite, and choosing by name leaves the
    // index at 0.
    frame.SetFrameName("ruby");
    EXPECT_EQ(SpriteName(go), "unknown");
    EXPECT_EQ(frame.index(), 0);
    frame.SetFrameName("gem");
    EXPECT_EQ(SpriteName(go), "gem");
    // The upper bound is exclusive: draws from (0, 4) give 0 to 3. Twenty draws sample the range
    // and do not prove it.
    for (int i = 0; i < 20; ++i) {
        frame.SetRandomIndex(0, 4);
        EXPECT_GE(frame.index(), 0);
        EXPECT_LT(frame.index(), 4);
    }
}

TEST_F(IndexWidgetsTest, FrameAnimationsPlayWrapAndSwitchByName) {
    GameObject* go = Node();
    go->AddComponent<Image>();
    auto& ani = go->AddComponent<UIFrameAnimate>();
    ani.aniDataList = {{"idle", {NamedSprite("idle0"), NamedSprite("idle1")}, 0.5f, true},
                       {"spin", {NamedSprite("spin0"), NamedSprite("spin1"), NamedSprite("spin2")}, 0.25f, false}};
    // Longer than several frames of either animation, so a counter that ran with nothing chosen
    // would show.
    RunFor(2.0f);
    EXPECT_EQ(SpriteName(go), "") << "nothing chosen: nothing shown";
    EXPECT_EQ(ani.curFrameIndex, 0);

    ani.SetAnimation("idle");  // the first one, at the index already set
    EXPECT_EQ(SpriteName(go), "idle0");
    // Just past one 0.5 s frame. The next run brings the total to 1.05 s, past the second frame
    // and back to the first picture.
    RunFor(0.55f);
    EXPECT_EQ(SpriteName(go), "idle1");
    RunFor(0.5f);
    EXPECT_EQ(SpriteName(go), "idle0") << "wraps";

    ani.SetAnimation("spin");
    EXPECT_EQ(ani.aniIndex(), 1);
    EXPECT_EQ(SpriteName(go), "spin" + std::to_string(ani.curFrameIndex % 3)) << "the frame counter carries on";
    const int before = ani.curFrameIndex;
    // About four frames of 0.25 s, with three required to leave room for time already spent in the
    // current frame. The counter itself does not wrap at the three sprites, or it could not grow
    // by 3; the picture is taken from its remainder.
    RunFor(1.1f);
    EXPECT_GE(ani.curFrameIndex, before + 3);
    ani.SetAniIndex(9);
    EXPECT_EQ(ani.aniName(), "spin") << "clamped to the last";
}

}  // namespace
}  // namespace uitest
