// The level clock as a player meets it in the real game scene: it waits for the "第N关" banner
// and under every window over the board, whatever opened it and however many are stacked, and
// runs again once the last one is gone.
#include <functional>
#include <string>
#include <vector>

#include "console/ConsoleScene.h"
#include "economy/manager/RedpacketManager.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "play/GameManager.h"
#include "play/WindowCover.h"
#include "ui/UIManager.h"
#include "ui/screens/UITopState.h"
#include "ui/screens/economy/UIQuestBoard.h"

namespace consoletest {
namespace {

class LevelClockTest : public ConsoleScene {
protected:
    float Left() const { return GameManager::Instance->gameTimeLeft; }
    // A tap on the middle of a live button named `name` in the window `under` (the top one when
    // null), then half a second for it to act.
    void TapButton(const std::string& name, engine::GameObject* under = nullptr) {
        engine::GameObject* window = under ? under : WindowCover::TopWindow();
        ASSERT_NE(window, nullptr) << "no window for " << name;
        for (Button* b : window->GetComponentsInChildren<Button>()) {
            if (b->gameObject().name() != name || !b->gameObject().activeInHierarchy()) continue;
            finger::Tap(driver, finger::CentreOf(b->transform()));
            driver.RunFor(0.5f);
            return;
        }
        FAIL() << "no button " << name << " on " << window->name();
    }
    engine::GameObject* TopBar() const {
        for (Transform* child : UIManager::Instance->transform().GetChildren())
            if (child->gameObject().GetComponent<UITopState>()) return &child->gameObject();
        return nullptr;
    }
    // Closes the windows one by one with their own buttons, as a player would.
    void CloseAll() {
        for (int i = 0; i < 8 && WindowCover::TopWindow(); ++i) {
            engine::GameObject* window = WindowCover::TopWindow();
            const std::string name = window->name();
            bool tapped = false;
            for (const char* word : {"collect", "close", "back"}) {
                for (Button* b : window->GetComponentsInChildren<Button>()) {
                    if (b->gameObject().name() != word || !b->gameObject().activeInHierarchy()) continue;
                    finger::Tap(driver, finger::CentreOf(b->transform()));
                    tapped = true;
                    break;
                }
                if (tapped) break;
            }
            ASSERT_TRUE(tapped) << "no way out of " << name;
            driver.RunFor(1.0f);
        }
        ASSERT_EQ(WindowCover::TopWindow(), nullptr) << WindowCover::TopWindow()->name();
    }
};

struct WindowPath {
    const char* name;
    std::function<void()> open;
};

TEST_F(LevelClockTest, TheClockWaitsForTheBannerAndUnderEveryWindowPathAndRunsAfter) {
    SettingsStore::Shared().SetInt("RealNameAuth", 1);
    Start();
    Enter("level 3");
    Backquote();
    driver.RunFor(2.5f);
    EXPECT_EQ(Left(), GameManager::LevelSeconds) << "the banner is still crossing the board";
    driver.RunFor(1.0f);

    const std::vector<WindowPath> paths = {
        {"top bar → withdraw", [this] { TapButton("money", TopBar()); }},
        {"quest board → withdraw",
         [this] {
             TapButton("quest", TopBar());
             engine::GameObject* board = WindowCover::TopWindow();
             ASSERT_NE(board, nullptr);
             ASSERT_NE(board->GetComponent<NxaNative::RedPacket::UIQuestBoard>(), nullptr) << board->name();
             // The withdrawal quest's "去完成".
             Transform* cell = board->GetComponent<NxaNative::RedPacket::UIQuestBoard>()->layout->GetChild(4);
             Transform* go = cell ? cell->Find("Button") : nullptr;
             ASSERT_NE(go, nullptr);
             finger::Tap(driver, finger::CentreOf(*go));
             driver.RunFor(0.5f);
         }},
        {"sign-in → money window",
         [this] {
             Enter("open daily");
             Backquote();
             driver.RunFor(0.5f);
             TapButton("sign");
         }},
        {"wheel", [this] { TapButton("lucky", TopBar()); }},
    };
    for (const WindowPath& path : paths) {
        SCOPED_TRACE(path.name);
        path.open();
        ASSERT_NE(WindowCover::TopWindow(), nullptr);
        const float before = Left();
        driver.RunFor(4.0f);
        EXPECT_EQ(Left(), before) << "under " << WindowCover::TopWindow()->name();
        CloseAll();
        const float closed = Left();
        driver.RunFor(3.0f);
        EXPECT_LE(Left(), closed - 2) << "running again once the windows are gone";
        EXPECT_TRUE(GameManager::Instance->isTimerRun);
    }
}

}  // namespace
}  // namespace consoletest
