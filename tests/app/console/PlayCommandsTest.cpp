// The words a level author and a tester type: level, win, lose, open, skin, seed.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/console/ConsoleScene.h"
#include "economy/manager/RedpacketManager.h"
#include "foundation/random/MyRandom.h"
#include "play/BoardManager.h"
#include "play/ConfigManager.h"
#include "play/GameManager.h"
#include "play/GameSave.h"
#include "ui/screens/economy/UIRollWnd.h"

namespace consoletest {
namespace {

// Matches a whole line exactly, so a trailing space counts as a difference.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(ConsoleScene, LevelFiveMakesFiveTheSavedLevelAndStartsItsRow) {
    Start();
    Enter("level 5");
    EXPECT_EQ(GameSave::Data().level, 5);
    EXPECT_EQ(LogCount("level 5: saved and started (the HUD shows level 6)"), 1u);
    // The level in memory is overwritten first, so the 5 read after Load() can come only from the
    // store.
    GameSave::Data().level = 0;
    GameSave::Load();
    EXPECT_EQ(GameSave::Data().level, 5) << "written to the settings store";
    ASSERT_TRUE(GameManager::Instance->isTimerRun);
    // Enter() runs only a few frames of 1/60 s, so less than one second of the level may be gone.
    EXPECT_GT(GameManager::Instance->gameTimeLeft, GameManager::LevelSeconds - 1);
    const auto* row = ConfigManager::GetLevelData(5);
    ASSERT_NE(row, nullptr);
    // The cells follow the colon and '0' is an empty one: "2x2:1101" would give four cells less
    // one zero, three tiles. Without a colon, npos + 1 wraps to 0 and the whole string is counted.
    const std::string cells = row->board.substr(row->board.find(':') + 1);
    EXPECT_EQ(BoardManager::Instance->board.curCellCount(),
              static_cast<int>(cells.size() - std::count(cells.begin(), cells.end(), '0')))
        << "the board holds row 5's tiles";
}

// The HUD shows the saved level plus one, so the cap is one below the largest 32-bit int:
// 2147483646 + 1 still fits, while 2147483647 + 1 would overflow.
TEST_F(ConsoleScene, LevelPastTheLastIsHeldAtTheCap) {
    Start();
    Enter("level 2147483647");
    EXPECT_EQ(GameSave::Data().level, GameSave::SaveData::MaxLevel);
    EXPECT_EQ(LogCount("level 2147483646: saved and started (the HUD shows level 2147483647) (2147483647 is past the "
                       "last level)"),
              1u);
    GameSave::Load();
    EXPECT_EQ(GameSave::Data().level, GameSave::SaveData::MaxLevel) << "the stored level is the capped one";
}

TEST_F(ConsoleScene, WinFinishesTheLevelAsAClearedBoardAndLoseRunsTheTimerOut) {
    // Past the first big red packet, a cleared level goes straight on to the next. A checked
    // player: the real-name window would hold the level clock.
    SettingsStore::Shared().SetInt("RealNameAuth", 1);
    Start();
    NxaNative::RedPacket::RedpacketManager::redpacketData.hasGetFirstBigRedpacket = true;
    Enter("level 2");
    Enter("win");
    // Checked before more time runs, while the board is still empty; the 3.5 s that follow let the
    // finish save level 3 and fill the board again.
    EXPECT_TRUE(BoardManager::Instance->board.IsBoardEmpty());
    driver.RunFor(3.5f);
    EXPECT_EQ(GameSave::Data().level, 3) << "the normal finish moved on to the next level";
    EXPECT_FALSE(BoardManager::Instance->board.IsBoardEmpty()) << "and started it";

    // This loses level 3, which the win above started, so the saved level has to stay at 3.
    Enter("lose");
    // The clock runs out once the level's banner has left the board.
    driver.RunFor(3.5f);
    EXPECT_FALSE(GameManager::Instance->isTimerRun);
    EXPECT_LE(GameManager::Instance->gameTimeLeft, 0);
    EXPECT_EQ(GameSave::Data().level, 3) << "a lost level is not passed";
    // The timer has already run out, so the second "lose" has nothing to end and must say so.
    Enter("lose");
    EXPECT_EQ(LogCount("lose: no level timer is running"), 1u);
}

TEST_F(ConsoleScene, BadArgumentsAreAnsweredNotObeyed) {
    Start();
    struct Case {
        const char* line;
        const char* answer;
    };
    // Each answer is compared as a prefix, so "skin" can stop before the number of skins and
    // "open" before the rest of the window names.
    const Case cases[] = {
        {"level", "usage: level N, N the saved level from 0 (the HUD shows N + 1)"},
        {"level x5", "usage: level N, N the saved level from 0 (the HUD shows N + 1)"},
        {"level 5 6", "usage: level N, N the saved level from 0 (the HUD shows N + 1)"},
        {"level -1", "level: the saved level is 0 or more"},
        {"skin 99", "skin: 99 is not a skin; there are "},
        {"seed", "usage: seed S, S a whole number"},
        {"open nowhere", "open: no window \"nowhere\"; one of pause, settings"},
    };
    for (const Case& c : cases) {
        // Three cases share one usage line; without clearing, the answer to an earlier case would
        // pass for a later one.
        log.Clear();
        Enter(c.line);
        const auto entries = log.entries();
        const bool answered =
            std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.text.rfind(c.answer, 0) == 0; });
        EXPECT_TRUE(answered) << c.line;
    }
    // Fresh settings start at level 0, so none of the refused lines, not even "level 5 6" with its
    // valid first number, has changed the level.
    EXPECT_EQ(GameSave::Data().level, 0);
}

TEST_F(ConsoleScene, OpenCompletesWindowNamesAndOpensTheWindow) {
    Start();
    Backquote();
    Type("op");
    Press(Key::Tab);  // "open "
    Type("wh");
    Press(Key::Tab);  // "open wheel": two names begin so
    EXPECT_TRUE(Has(Listed(), "wheel  wheel-spin"));
    // The line stands at "open wheel" after the listing. The dash leaves "wheel-spin" as the only
    // match, and Tab then completes it with a space, which is why the sent line ends in one.
    Type("-");
    Press(Key::Tab);
    Press(Key::Return);
    EXPECT_TRUE(Has(Listed(), "> open wheel-spin "));
    EXPECT_EQ(LogCount("open wheel-spin: opened"), 1u);
    auto* wheel = FindObjectOfType<NxaNative::RedPacket::UIRollWnd>();
    EXPECT_TRUE(wheel && wheel->gameObject().activeInHierarchy());
}

TEST_F(ConsoleScene, SkinTurnsTheTilesAndSeedRestartsTheSharedRandomSource) {
    Start();
    Enter("level 1");
    const int count = static_cast<int>(BoardManager::Instance->gameResData.atlasArr.size());
    // Skins count from 0, so "skin 2" needs at least three atlases.
    ASSERT_GT(count, 2);
    Enter("skin 2");
    EXPECT_EQ(BoardManager::Instance->curSpriteAtlas, BoardManager::Instance->gameResData.GetSpriteAtlas(2));
    EXPECT_EQ(LogCount("skin 2: the tiles turn to it"), 1u);

    // The same steps run twice from the same seed, each followed by one draw. With a million
    // possible values, equal draws are very unlikely unless the seed really restarts the source.
    Enter("seed 77");
    const int a = NxaUtils::MyRandom::Range(0, 1000000);
    Enter("seed 77");
    EXPECT_EQ(NxaUtils::MyRandom::Range(0, 1000000), a);
}

TEST_F(ConsoleScene, HelpNamesEveryWordOfTheGameScene) {
    Start();
    Enter("help");
    for (const char* word : {"help", "clear", "level", "win", "lose", "open", "skin", "seed", "video", "money"}) {
        const auto lines = Listed();
        const bool named = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            // The two leading spaces and the " - " pin the word to the start of its own help line,
            // so a mention inside another word's text does not count.
            return l.rfind(std::string("  ") + word + " - ", 0) == 0;
        });
        EXPECT_TRUE(named) << word;
    }
}

}  // namespace
}  // namespace consoletest
