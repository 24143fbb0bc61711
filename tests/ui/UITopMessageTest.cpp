/*
 * Follows a toast along its timeline on the fixed-step clock: it pops from half to full size,
 * holds, fades and is then deactivated. The fixture registers a hand-built window template with
 * the manager, and its helpers fetch that window again for each reading. Times in the tests add up
 * from the latest ShowMessage call.
 */
#include "ui/screens/UITopMessage.h"

#include "UiWindowScene.h"

namespace uitest {
namespace {

class UITopMessageTest : public UiWindowScene {
protected:
    void SetUp() override {
        UiWindowScene::SetUp();
        manager->mPrefabList.push_back(UIManager::Prefab::Of<UITopMessage>(Template("Top", [](Transform* parent) {
            GameObject* go = Stretched("UITopMessage", parent);
            auto& top = go->AddComponent<UITopMessage>();
            GameObject* panel = Box("message", &go->transform(), {0, 300}, {500, 90});
            panel->AddComponent<CanvasGroup>();
            GameObject* label = Box("text", &panel->transform(), {0, 0}, {480, 80});
            label->AddComponent<Text>();
            // The panel starts hidden, which is why Shown() asks for inactive children as well.
            panel->SetActive(false);
            top.message = &panel->transform();
            return go;
        })));
    }
    Transform& Message() { return *manager->GetWindow<UITopMessage>()->message; }
    std::string Shown() { return Message().gameObject().GetComponentInChildren<Text>(true)->text(); }
    float Alpha() { return Message().gameObject().GetComponent<CanvasGroup>()->alpha(); }
};

TEST_F(UITopMessageTest, AToastPopsUpAboveEveryWindowForTwoSeconds) {
    auto* top = manager->GetWindow<UITopMessage>();
    // Added after the toast window, so it would stay on top unless ShowMessage moves the toast to
    // the end.
    Stretched("LaterWindow", root);
    top->ShowMessage("认证成功");
    EXPECT_EQ(top->transform().GetSiblingIndex(), root->childCount() - 1);
    EXPECT_EQ(Shown(), "认证成功");
    EXPECT_TRUE(Message().gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Message().localScale().x, 0.5f);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(Message().localScale().x, 1.0f);
    // Now at 1.45 s, just short of the fade that starts at 1.5 s.
    RunFor(0.95f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "held for 1 s";
    RunFor(0.5f);
    EXPECT_LT(Alpha(), 0.5f);
    EXPECT_TRUE(Message().gameObject().activeSelf());
    // Now at 2.05 s, just past the end.
    RunFor(0.1f);
    EXPECT_FALSE(Message().gameObject().activeSelf());
}

TEST_F(UITopMessageTest, ASecondToastRestartsTheAnimationAndTheFirstNeverHidesIt) {
    auto* top = manager->GetWindow<UITopMessage>();
    top->ShowMessage("第一条");
    RunFor(1.6f);  // the first is fading out
    top->ShowMessage("第二条");
    EXPECT_EQ(Shown(), "第二条");
    EXPECT_FLOAT_EQ(Message().localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // The first toast would be 2.2 s old here, while the second is 0.6 s old and still holding.
    RunFor(0.6f);  // past the end of the first toast
    EXPECT_TRUE(Message().gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    RunFor(1.45f);
    EXPECT_FALSE(Message().gameObject().activeSelf());
}

}  // namespace
}  // namespace uitest
