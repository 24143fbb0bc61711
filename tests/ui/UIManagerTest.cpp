/*
 * Drives a UIManager through the life of its windows: opening from a template, finding again,
 * closing, locking touches and covering one window with another. SetUp lists two templates that
 * differ in how they end, Home being switched off and kept, Pause being destroyed. The tests open
 * a window, run the clock past its animation, close it with CloseNow and run the clock again
 * before looking. Build counts and object identity tell a reused window from a fresh copy.
 */
#include "ui/UIManager.h"

#include "UiWindowScene.h"

namespace uitest {
namespace {

struct HomeWindow : Component {
    std::string shown;
};
struct PauseWindow : Component {};
// Has no entry in mPrefabList, so asking for it exercises the path where the manager finds neither
// a window nor a template.
struct NeverListed : Component {};

class UIManagerTest : public UiWindowScene {
protected:
    void SetUp() override {
        UiWindowScene::SetUp();
        // Found again after closing: switched off, kept.
        manager->mPrefabList.push_back(
            UIManager::Prefab::Of<HomeWindow>(PopWindow<HomeWindow>("Home", [](UIPopAnimate& p) {
                p.isAutoEndAnimate = false;
                p.isFadeOutDisable = true;
            })));
        // Destroyed after closing.
        manager->mPrefabList.push_back(UIManager::Prefab::Of<PauseWindow>(
            PopWindow<PauseWindow>("Pause", [](UIPopAnimate& p) { p.isAutoEndAnimate = false; })));
    }
    // Only starts the closing. Callers must run the clock before they look at the outcome, for
    // example 0.6 s until Home is switched off. The window needs a UIPopAnimate on its own object,
    // as PopWindow gives it; the lookup is not checked.
    static void CloseNow(Component* window) { window->GetComponent<UIPopAnimate>()->PopEnd(); }
};

TEST_F(UIManagerTest, LooksUpMakesAndReusesWindows) {
    HomeWindow* home = manager->OpenWindow<HomeWindow>();
    ASSERT_NE(home, nullptr);
    home->shown = "level 3";
    EXPECT_EQ(manager->GetWindow<HomeWindow>(), home) << "asked twice while open";
    EXPECT_EQ(builds["Home"], 1);

    // Switched off by its closing animation: the same object comes back on, contents kept.
    Frames(40);
    CloseNow(home);
    RunFor(0.6f);
    ASSERT_FALSE(home->gameObject().activeSelf());
    EXPECT_EQ(manager->GetWindow<HomeWindow>(), home);
    EXPECT_TRUE(home->gameObject().activeSelf());
    EXPECT_EQ(home->shown, "level 3");
    EXPECT_EQ(builds["Home"], 1);

    // Destroyed by its closing animation: a fresh copy from the template.
    Handle<PauseWindow> pause = manager->OpenWindow<PauseWindow>();
    Frames(40);
    CloseNow(pause.get());
    // Lands between the end of the closing animation and the delayed destruction, when the window
    // still exists but is already given up. A shorter run would meet the animation, a longer one
    // the destroyed object; the further 0.2 s below goes past the destruction.
    RunFor(0.55f);
    ASSERT_TRUE(pause.alive()) << "destruction waits 0.1 s after the closing animation";
    PauseWindow* during = manager->GetWindow<PauseWindow>();
    EXPECT_NE(during, pause.get()) << "a window about to be destroyed is not handed out";
    EXPECT_EQ(builds["Pause"], 2);
    RunFor(0.2f);
    // Asked through the Handle because the window is gone by now; a plain pointer to it could not
    // be followed.
    EXPECT_FALSE(pause.alive());
    EXPECT_EQ(manager->GetWindow<PauseWindow>(), during);
    EXPECT_EQ(builds["Pause"], 2);
}

TEST_F(UIManagerTest, NewWindowsComeLastAndFillTheRootFoundOnesKeepTheirPlace) {
    // A template that leaves its root small, offset, scaled and turned.
    manager->mPrefabList.insert(manager->mPrefabList.begin(),
                                UIManager::Prefab::Of<HomeWindow>(Template("Skewed", [](Transform* parent) {
                                    // This entry goes in front of the Home entry from SetUp. Both
                                    // are for HomeWindow, so a search from the front meets the
                                    // skewed one first.
                                    GameObject* go = Box("Skewed", parent, {120, -40}, {300, 200});
                                    auto* r = go->GetComponent<RectTransform>();
                                    r->SetAnchors({0, 0}, {1, 1});
                                    // With the anchors on the parent's corners the offsets are
                                    // insets from its edges. Under a 720 x 1280 root this leaves
                                    // 720 - 15 - 35 = 670 by 1280 - 25 - 45 = 1210, so a manager
                                    // that did not reset the offsets would fail the size check
                                    // below.
                                    r->SetOffsetMin({15, 25});
                                    r->SetOffsetMax({-35, -45});
                                    go->transform().SetLocalScale({2, 2, 2});
                                    go->transform().SetLocalEulerAngles({0, 0, 30});
                                    go->AddComponent<HomeWindow>();
                                    return go;
                                })));
    GameObject* handPlaced = Stretched("Background", root);

    HomeWindow* home = manager->OpenWindow<HomeWindow>();
    ASSERT_NE(home, nullptr);
    auto* rect = home->GetComponent<RectTransform>();
    EXPECT_EQ(home->transform().GetSiblingIndex(), 1);
    EXPECT_EQ(rect->offsetMin(), Vector2(0, 0));
    EXPECT_EQ(rect->offsetMax(), Vector2(0, 0));
    EXPECT_EQ(rect->size(), Vector2(720, 1280));
    EXPECT_EQ(home->transform().localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(home->transform().localEulerAngles(), Vector3(0, 0, 0));
    EXPECT_EQ(home->transform().localPosition(), Vector3(0, 0, 0));

    PauseWindow* pause = manager->OpenWindow<PauseWindow>();
    EXPECT_EQ(pause->transform().GetSiblingIndex(), 2);
    // Switched off directly, without the closing animation, so that the next lookup has to switch
    // on a window that sits between two others and must leave its index at 1.
    home->gameObject().SetActive(false);
    EXPECT_EQ(manager->GetWindow<HomeWindow>(), home);
    EXPECT_EQ(home->transform().GetSiblingIndex(), 1) << "the pause window still draws over it";
    EXPECT_EQ(handPlaced->transform().GetSiblingIndex(), 0);
}

TEST_F(UIManagerTest, HideOnStartHidesHandPlacedWindowsUntilAsked) {
    GameObject* uiRoot = nullptr;
    {
        BuildScope scope;
        uiRoot = Stretched("UIRoot2", &canvasObject->transform());
        Stretched("Loose", &uiRoot->transform());
        GameObject* placed = Stretched("Placed", &uiRoot->transform());
        placed->AddComponent<HomeWindow>();
        // The new manager is given hideOnStart before the scope closes, and the checks wait until
        // after it.
        auto& second = uiRoot->AddComponent<UIManager>();
        second.hideOnStart = true;
    }
    auto* second = uiRoot->GetComponent<UIManager>();
    EXPECT_EQ(UIManager::Instance, second) << "the last created manager wins";
    // Both children are hidden, including "Loose", which carries no window component.
    for (Transform* child : uiRoot->transform().GetChildren()) EXPECT_FALSE(child->gameObject().activeSelf());
    // No template was listed with this manager, so the window it returns can only be the one
    // placed by hand.
    HomeWindow* placed = second->GetWindow<HomeWindow>();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->name(), "Placed");
    EXPECT_TRUE(placed->gameObject().activeSelf());
}

TEST_F(UIManagerTest, WithoutATemplateNothingComesBackAndNothingIsLogged) {
    LogCapture log;
    EXPECT_EQ(manager->OpenWindow<NeverListed>(), nullptr);
    EXPECT_EQ(manager->GetWindow<std::string>(), nullptr) << "not a component type";
    // A failed request leaves no half-made object under the root.
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(UIManagerTest, TheTouchLockGoesOnTopOfEveryWindow) {
    manager->LockUserTouch(true);  // no mask yet: nothing happens
    GameObject* mask = Stretched("LockMask", root);
    mask->AddComponent<Image>().SetColor({0, 0, 0, 0});
    manager->mUILockMask = mask;
    // Opened after the mask was added, so the window lands above it. The lock therefore has to
    // move the mask to the end as well as switch it on.
    manager->OpenWindow<HomeWindow>();
    manager->LockUserTouch(true);
    EXPECT_TRUE(mask->activeSelf());
    EXPECT_EQ(mask->transform().GetSiblingIndex(), root->childCount() - 1);
    manager->LockUserTouch(false);
    EXPECT_FALSE(mask->activeSelf());
}

TEST_F(UIManagerTest, AWindowOnTopHidesThePanelUnderItUntilItCloses) {
    HomeWindow* home = manager->OpenWindow<HomeWindow>();
    GameObject* homePanel = home->GetComponent<UIPopAnimate>()->content.get();
    // A close button at the lower panel's corner, outside the smaller window opened over it.
    GameObject* cross = Box("close", &homePanel->transform(), {190, 140}, {60, 60});
    cross->AddComponent<Image>();
    cross->AddComponent<Button>();
    Frames(40);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(cross->transform()), 1.0f);

    Handle<PauseWindow> pause = manager->OpenWindow<PauseWindow>();
    Frames(40);
    const Transform& pausePanel = pause->GetComponent<UIPopAnimate>()->content->transform();
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(pausePanel), 1.0f) << "the top window shows";
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(cross->transform()), 0.0f) << "the lower close button is hidden";
    EXPECT_FALSE(CanvasGroup::RaycastsAt(cross->transform()));
    EXPECT_FALSE(CanvasGroup::InteractableAt(cross->transform()));

    // Back as soon as the top window starts closing, and stays back once it is gone.
    CloseNow(pause.get());
    // One frame is enough for the lower panel to return, well before the closing animation has
    // finished.
    Frames(1);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(cross->transform()), 1.0f);
    RunFor(1.0f);
    ASSERT_FALSE(pause.alive());
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(cross->transform()), 1.0f);
    EXPECT_TRUE(CanvasGroup::RaycastsAt(cross->transform()));
    EXPECT_TRUE(CanvasGroup::InteractableAt(cross->transform()));
}

}  // namespace
}  // namespace uitest
