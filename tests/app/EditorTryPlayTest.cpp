// Try-play through the real scenes: from the editor into the game scene with the edited level,
// cleared by taps or left through the pause window, and back to the editor with the values kept;
// and the way between the editor and the game's home screen.
#include "EditorScene.h"

#include <set>

#include "app/dev/SimulatedPlayer.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "play/BoardManager.h"
#include "play/Chess.h"
#include "play/GameSave.h"
#include "ui/UIManager.h"
#include "ui/screens/UIGameHome.h"
#include "ui/screens/UIGamePause.h"
#include "ui/screens/UITopState.h"

namespace editortest {
namespace {

class EditorTryPlayTest : public EditorScene {
protected:
    static bool InEditor() { return SceneManager::GetActiveScene().name() == EditBoardScene::kName; }
    static bool InGame() { return SceneManager::GetActiveScene().name() == GameScene::kName; }

    // Taps the control at `path` below a window of the game scene.
    void TapWindow(const Component& window, const std::string& path) {
        Transform* t = window.transform().Find(path);
        ASSERT_NE(t, nullptr) << path;
        finger::Tap(driver, CentreOf(*t));
    }
    // Into the game scene with the edited level on the board.
    BoardManager& TryPlay() {
        Tap("footer/play");
        const bool started = driver.RunUntil(
            [] { return InGame() && BoardManager::Instance && BoardManager::Instance->board.cellMaxCount() > 0; }, 120);
        EXPECT_TRUE(started);
        driver.RunFor(0.6f);  // the tiles glide to their cells
        return *BoardManager::Instance;
    }
    void ExpectEditedValuesKept() {
        ASSERT_TRUE(InEditor());
        Find();
        const auto text = [&](const char* path) {
            return main->transform().Find(path)->gameObject().GetComponent<InputField>()->text();
        };
        EXPECT_EQ(text("footer/boardField"), "4x2:11111111");
        EXPECT_EQ(text("footer/pairsField"), "2");
        EXPECT_EQ(text("CommandEdit/commandField"), "left;flip");
        EXPECT_EQ(Cells(), "11111111");
        const SettingsStore& s = SettingsStore::Shared();
        EXPECT_EQ(s.GetString(UIEditMain::kBoardKey), "4x2:11111111");
        EXPECT_EQ(s.GetString(UIEditMain::kCommandKey), "left;flip");
        EXPECT_EQ(s.GetInt(UIEditMain::kPairsKey), 2);
    }
};

TEST_F(EditorTryPlayTest, TheEditedLevelIsPlayedClearedByTapsAndTheEditorComesBackAsItWas) {
    Open();
    platform->SetClipboard("2\tleft;flip\t4x2:11111111");
    Tap("footer/paste_all");
    BoardManager& board = TryPlay();

    ASSERT_EQ(board.board.slotList().size(), 4u);
    EXPECT_EQ(board.board.slotList()[0].size(), 2u);
    EXPECT_EQ(board.board.cellMaxCount(), 8);
    std::set<int> pictures;
    for (Chess* tile : board.boardRoot->GetComponentsInChildren<Chess>()) pictures.insert(tile->matchId());
    EXPECT_LE(pictures.size(), 2u) << "two pairs of pictures were asked for";
    EXPECT_TRUE(UIEditMain::TryPlayFlag);

    SimulatedPlayer player(0.6f);
    player.StartLevel(Time::time());
    const bool back = driver.RunUntil(
        [&] {
            if (InGame() && BoardManager::Instance) player.Update(*BoardManager::Instance, Time::time());
            return InEditor();
        },
        60 * 60);
    ASSERT_TRUE(back) << "the cleared level goes back to the editor";
    EXPECT_GE(player.taps(), 8) << "every tile was tapped";
    driver.RunFrames(2);
    ExpectEditedValuesKept();
    EXPECT_EQ(GameSave::Data().level, 0) << "a tried level is not a level passed";
    // Nor the saved level's first start or finish: those are reported when it is really played.
    EXPECT_TRUE(GameSave::Data().firstEnterLevels.empty());
    EXPECT_TRUE(GameSave::Data().firstFinishLevels.empty());
}

TEST_F(EditorTryPlayTest, GoingHomeFromATriedLevelComesBackToTheEditor) {
    Open();
    platform->SetClipboard("2\tleft;flip\t4x2:11111111");
    Tap("footer/paste_all");
    TryPlay();
    // A fresh player's first level hides the pause button; a tried level keeps it.
    auto* top = UIManager::Instance->GetWindow<UITopState>();
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(top->transform().Find("bar/setting")->gameObject().activeInHierarchy());
    TapWindow(*top, "bar/setting");
    driver.RunFor(0.5f);
    auto* pause = UIManager::Instance->GetWindow<UIGamePause>();
    ASSERT_NE(pause, nullptr);
    TapWindow(*pause, "content/home");
    ASSERT_TRUE(driver.RunUntil(&InEditor, 120));
    EXPECT_FALSE(UIEditMain::TryPlayFlag);
    driver.RunFrames(2);
    ExpectEditedValuesKept();
}

TEST_F(EditorTryPlayTest, TheEditorIsReachedFromTheHomeScreenAndLeadsBackToIt) {
    // Home has been seen before in this run: its first-run checks (which start a first level for a
    // new player) are done.
    UIGameHome::realNameChecked = true;
    SceneManager::LoadScene(GameScene::kName);
    driver.RunFrames(3);
    auto* home = UIManager::Instance ? UIManager::Instance->GetWindow<UIGameHome>() : nullptr;
    ASSERT_NE(home, nullptr);
    driver.RunFor(1.0f);
    TapWindow(*home, "edit");
    ASSERT_TRUE(driver.RunUntil(&InEditor, 120));
    driver.RunFrames(2);
    Find();
    EXPECT_EQ(Cells(), std::string(16, '1'));

    Tap("header/home");
    ASSERT_TRUE(driver.RunUntil(&InGame, 120));
    driver.RunFrames(3);
    EXPECT_FALSE(UIEditMain::TryPlayFlag);
    home = UIManager::Instance->GetWindow<UIGameHome>();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->gameObject().activeInHierarchy()) << "the game scene opens at home";
    ASSERT_NE(BoardManager::Instance, nullptr);
    EXPECT_EQ(BoardManager::Instance->board.cellMaxCount(), 0) << "no level started";
}

}  // namespace
}  // namespace editortest
