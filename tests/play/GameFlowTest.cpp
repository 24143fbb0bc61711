/*
 * Plays whole levels in a headless world and checks what ends up in the windows, the save, the
 * analytics and the economy record. The usual way in is Play, which sets the level, builds the
 * scene and starts it; the test then taps pairs, lets simulated time pass and reads what PlayWorld
 * recorded. GameSave and the managers are reached through statics, so every test gets its own
 * PlayWorld, which begins with a fresh run. A second fixture puts a recorder in place of the
 * reward windows and calls the callbacks it kept, as the player's answer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "economy/EconomyFixture.h"
#include "economy/manager/RedpacketManager.h"
#include "economy/manager/RewardWindows.h"
#include "engine/core/BuildScope.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "foundation/random/MyRandom.h"
#include "play/BoardManager.h"
#include "play/Chess.h"
#include "play/ConfigManager.h"
#include "play/GameManager.h"
#include "play/GameSave.h"
#include "play/PlayWorld.h"
#include "play/UIEditMain.h"
#include "ui/screens/GameSeams.h"

using playtest::PlayWorld;

namespace {

// Spelled out so that the stored text can be read without going through GameSave; GameSaveTest
// expects the same literal.
constexpr const char* kSaveKey = "gameGameSave+SaveData";

// Ten quick levels: one pair each.
std::vector<std::string> QuickRows(int count, const std::string& board = "1x2:11") {
    // Ids count from 0 and level numbers from 1; the command stays empty. QuickRows(2) gives
    // "0,1,1,,1x2:11" and "1,2,1,,1x2:11".
    std::vector<std::string> rows;
    for (int id = 0; id < count; ++id)
        rows.push_back(std::to_string(id) + "," + std::to_string(id + 1) + ",1,," + board);
    return rows;
}

bool Has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

class GameFlowTest : public testing::Test {
protected:
    // The scene starts on the home screen; the level starts as the start button would start it.
    GameManager& Play(const std::vector<std::string>& rows, int level = 0) {
        // The level goes into the record before the scene is built, and useGameSave is passed as
        // false so that this value is the one played. One frame runs before StartGame so that the
        // scene is up. The 0.6 s at the end already run on the level's clock, which matters to
        // tests that add up seconds.
        GameSave::Data().level = level;
        GameManager& g = w.MakeGame(PlayWorld::Table(rows), false);
        w.Frames(1);
        g.StartGame();
        w.Seconds(0.6f);
        return g;
    }
    // Matches every remaining pair, the way a player would.
    void ClearBoard() {
        // The pair is looked up again after every match, because each removal changes which tiles
        // can be linked. Pair gives two nulls when nothing can be linked, and that ends the loop;
        // it would also end with tiles left over if they were all blocked.
        for (auto [a, b] = w.Pair(true); a; std::tie(a, b) = w.Pair(true)) {
            w.Tap(a);
            w.Tap(b);
            w.Seconds(0.6f);
        }
    }
    // Gives an empty string when nothing has been saved yet, so a search in it simply fails.
    std::string StoredSave() { return w.store.Store().GetString(kSaveKey, ""); }

    // Built anew for each test together with the fixture, so no recorded window, event or sound
    // carries over.
    PlayWorld w;
};

// Bad rows are dropped one by one and the good rows around them survive. The number in each log
// line is the position in this list, counted from 0, plus 2: the row with id "x" is at position 1
// and is reported as row 3.
TEST_F(GameFlowTest, LevelTableSkipsRowsThatCannotBePlayedAndKeepsDefaults) {
    engine::LogCapture log;
    w.MakeConfig(PlayWorld::Table({
        "0,1,2,up,1x4:1111",
        "x,2,2,,1x4:1111",   // no level number
        "1,2,,,2x2:1111",    // empty pairs and command keep their defaults
        "1,3,2,,1x2:11",     // id given twice
        "2,4,many,,1x2:11",  // pairs that do not convert keep the default
        "3,5,2,,nonsense",   // no board
        "4,6,2,,11x2:11",    // wider than a board may be
        "5,7,0,,1x2:11",
    }));
    std::vector<int> ids;
    for (const auto& row : ConfigManager::LevelData) ids.push_back(row.id);
    // Ids 3 and 4 are gone, and id 1 appears once although two rows claim it.
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 5}));
    for (const char* skipped : {"row 3 skipped", "row 5 skipped", "row 7 (id 3) skipped", "row 8 (id 4) skipped"})
        EXPECT_TRUE(log.ContainsPart(skipped)) << skipped;
    EXPECT_EQ(ConfigManager::GetLevelData(0)->command, "up");
    // The default of 4 also shows which of the two rows with id 1 was kept: the first has no pairs
    // value, while the second gives 2.
    EXPECT_EQ(ConfigManager::GetLevelData(1)->pairs, 4);
    EXPECT_EQ(ConfigManager::GetLevelData(1)->command, "");
    EXPECT_EQ(ConfigManager::GetLevelData(2)->pairs, 4);
    // A written 0 is a value of its own and must not turn into the default of 4; such a level
    // draws its number of pictures when it starts.
    EXPECT_EQ(ConfigManager::GetLevelData(5)->pairs, 0);
    // An unknown id answers null and leaves a log line, so callers have to test the pointer.
    EXPECT_EQ(ConfigManager::GetLevelData(3), nullptr);
    EXPECT_TRUE(log.ContainsPart("no row with id 3"));

    // A scene reload finds the table in the registry and does not read the new text.
    w.MakeConfig(PlayWorld::Table({"0,1,2,,1x2:11"}));
    // Reading the new text would leave 1 row, or 5 if it were appended; 4 means that the first
    // table still stands.
    EXPECT_EQ(ConfigManager::LevelData.size(), 4u);
}

// Level 3 is stored while memory holds 0, so seeing 3 after the first frame proves that the scene
// loaded the record. Only the top bar and the home screen open, in that order, and no level starts
// by itself.
TEST_F(GameFlowTest, SceneOpensTopBarAndHomeAndLoadsTheRecordOncePerProcess) {
    GameSave::Data().level = 3;
    GameSave::Save();
    GameSave::Data().level = 0;
    w.MakeGame(PlayWorld::Table(QuickRows(5)));
    w.Frames(1);
    EXPECT_EQ(GameSave::Data().level, 3);
    EXPECT_EQ(w.windows, (std::vector<std::string>{"TopState", "Home"}));
    EXPECT_EQ(w.rewards.setupAdsCalls, 1) << "past the first level the ads are set up";
    EXPECT_EQ(w.EventCount("game-start"), 0);

    GameSave::Data().level = 1;
    engine::BuildScope scope;
    engine::GameObject::Create("Game2")->AddComponent<GameManager>();
    EXPECT_EQ(GameSave::Data().level, 1) << "a reload keeps the record in memory";
}

// Level numbers in the analytics and in firstEnterLevels are the stored level plus 1, so level 0
// is reported as 1.
TEST_F(GameFlowTest, FirstStartIsReportedOnceAndARestartWritesNothing) {
    Play(QuickRows(5));
    EXPECT_EQ(w.analytics.calls, std::vector<std::string>{"LevelStart 1"});
    EXPECT_NE(StoredSave().find("\"firstEnterLevels\":[1]"), std::string::npos);
    EXPECT_EQ(w.EventCount("game-start"), 1);
    EXPECT_EQ(PlayWorld::Music(), "bgm1");
    EXPECT_TRUE(Has(w.windows, "GameMain"));
    EXPECT_EQ(w.Tiles().size(), 2u);

    const std::string stored = StoredSave();
    GameManager::Instance->RestartGame();
    w.Seconds(0.6f);
    EXPECT_EQ(w.analytics.calls.size(), 1u);
    // playCount is part of the stored text, so a save after it rose to 2 would make the comparison
    // below fail. The new count lives in memory only until something else saves.
    EXPECT_EQ(GameSave::Data().playCount, 2);
    EXPECT_EQ(StoredSave(), stored);
    EXPECT_EQ(w.EventCount("game-start"), 2);
    EXPECT_EQ(w.Tiles().size(), 2u) << "the restart deals the level again";
}

// The level clock reads 0.6 s from Play plus 100 plus 49, which is 149.6 s, at the first check and
// 151.1 s at the second, so the limit of 150 falls between them. The 60 s of pause must not be
// part of that sum.
TEST_F(GameFlowTest, TimerFailsTheLevelAfter150SecondsOfPlayNotCountingPauses) {
    GameManager& g = Play(QuickRows(3, "4x4:1111111111111111"));
    w.Seconds(100);
    g.PauseGame(true);
    EXPECT_TRUE(Has(w.windows, "Pause"));
    w.Seconds(60);
    g.ResumeGame();
    w.Seconds(49);
    EXPECT_FALSE(Has(w.windows, "Result:0")) << g.gameTimeLeft;
    w.Seconds(1.5f);
    EXPECT_TRUE(Has(w.windows, "Result:0")) << g.gameTimeLeft;
    EXPECT_TRUE(Has(w.analytics.calls, "LevelFail 1 0"));
    ASSERT_FALSE(w.Sounds().empty());
    EXPECT_EQ(w.Sounds().back(), "fail");
    EXPECT_FALSE(g.isTimerRun);
    EXPECT_EQ(w.Tiles().size(), 16u) << "the board is left as it was";
    // This counter does include the pause: 0.6 + 100 + 60 + 49 + 1.5 is about 211 s.
    EXPECT_NEAR(NxaNative::RedPacket::RedpacketManager::redpacketData.todayPlaySeconds, 211, 1)
        << "seconds on any screen, paused or not";
    // A timer that kept running after the failure would pass its limit again in these 200 s and
    // open a second result window.
    w.Seconds(200);
    EXPECT_EQ(std::count(w.windows.begin(), w.windows.end(), "Result:0"), 1);
}

// Level 3 is reported as number 4. Number 5, the level after it, is entered as finished
// beforehand, so the second half can show that an already finished level still advances the save
// but sends no report.
TEST_F(GameFlowTest, CompletingALevelReportsOnceAdvancesSavesAndStartsTheNext) {
    GameSave::Data().firstFinishLevels = {5};
    Play(QuickRows(10), 3);
    ClearBoard();
    w.Seconds(3);
    EXPECT_TRUE(Has(w.analytics.calls, "LevelComplete 4 0"));
    EXPECT_EQ(GameSave::Data().level, 4);
    EXPECT_NE(StoredSave().find("\"level\":4"), std::string::npos);
    // New numbers are appended in the order they are finished, not sorted, hence 5 before 4.
    EXPECT_NE(StoredSave().find("\"firstFinishLevels\":[5,4]"), std::string::npos);
    EXPECT_TRUE(Has(w.analytics.calls, "LevelStart 5"));
    EXPECT_EQ(w.EventCount("game-start"), 2);
    EXPECT_EQ(w.Tiles().size(), 2u) << "the next level is on the board at once";
    EXPECT_EQ(NxaNative::RedPacket::RedpacketManager::redpacketData.todayPassLevel, 1);

    ClearBoard();
    w.Seconds(3);
    EXPECT_EQ(GameSave::Data().level, 5);
    // Searching backwards from position 0 can only match at the very start, so this counts the
    // calls that begin with "LevelComplete".
    EXPECT_EQ(std::count_if(w.analytics.calls.begin(), w.analytics.calls.end(),
                            [](const std::string& c) { return c.rfind("LevelComplete", 0) == 0; }),
              1)
        << "level 5 was reported finished before";
}

// The store is read after each level, not just at the end, so a count that was written only later
// would already fail in the first round.
TEST_F(GameFlowTest, EveryClearedLevelCountsInTheSavedEconomyRecord) {
    NxaNative::RedPacket::RedpacketManager::Instance();
    Play(QuickRows(10));
    for (int cleared = 1; cleared <= 2; ++cleared) {
        ClearBoard();
        w.Seconds(3);
        // What a later start reads back: the record as stored, not the copy in memory.
        const std::string stored = w.store.Store().GetString("recpacket_data", "");
        EXPECT_NE(stored.find("\"todayPassLevel\":" + std::to_string(cleared)), std::string::npos) << stored;
    }
}

// The table has ids 0 to 3, so levels 4, 7 and 100 all lie past its end. The expected row is
// worked out with the same seed and a list of the same length and order as the rows, so one draw
// lands on the same position in both. That draw moves the shared generator on, so the game can
// agree only if it seeds again for itself.
TEST_F(GameFlowTest, LevelsBeyondTheTableReplayTheSeededRowEveryTime) {
    const std::vector<std::string> rows{"0,1,1,,1x2:11", "1,2,0,,4x4:1111111111111111", "2,3,2,,2x2:1111",
                                        "3,4,0,,3x4:111111111111"};
    for (int level : {4, 7, 100}) {
        NxaUtils::MyRandom::SetSeed(level * GameManager::LevelSeedFactor);
        // The row the shared generator picks first after seeding.
        std::vector<std::string> boards{"1x2:11", "4x4:1111111111111111", "2x2:1111", "3x4:111111111111"};
        const std::string expected = NxaUtils::MyRandom::List(boards);

        // Only the first round builds the scene; the later ones keep it and change just the level,
        // so there is never a second set of managers.
        if (!ConfigManager::Instance) {
            Play(rows, level);
        } else {
            GameSave::Data().level = level;
            GameManager::Instance->StartGame();
        }
        EXPECT_EQ(BoardManager::Instance->board.curBoardData(), expected) << "level " << level;
        // The row with pairs 0 draws its number of pictures, so a restart must repeat that draw as
        // well as the choice of the row.
        const size_t pictures = BoardManager::Instance->board.pairIdArray().size();
        GameManager::Instance->RestartGame();
        EXPECT_EQ(BoardManager::Instance->board.curBoardData(), expected);
        EXPECT_EQ(BoardManager::Instance->board.pairIdArray().size(), pictures);
        EXPECT_GE(pictures, 1u);
    }
}

// The 64 tiles leave ample room for 7 pictures. Each round checks the current deal and then
// restarts, so the five counts come from the first play and four restarts, and a set of size 1
// means that they were all equal.
TEST_F(GameFlowTest, ZeroPairsDrawsFourToSevenPicturesTheSameNumberEachPlay) {
    GameManager& g = Play({"0,1,0,,8x8:" + std::string(64, '1')});
    std::set<size_t> counts;
    for (int i = 0; i < 5; ++i) {
        const size_t n = BoardManager::Instance->board.pairIdArray().size();
        EXPECT_GE(n, 4u);
        EXPECT_LE(n, 7u);
        std::set<int> shown;
        for (Chess* t : w.Tiles()) shown.insert(t->matchId());
        // A picture that was drawn need not reach the board, so the tiles may show fewer than n
        // but not more.
        EXPECT_LE(shown.size(), n);
        counts.insert(n);
        g.RestartGame();
    }
    EXPECT_EQ(counts.size(), 1u);
}

TEST_F(GameFlowTest, EmptyTableOrMissingRowStartsNothing) {
    {
        // The inner block ends this capture before the second world and its own capture begin.
        engine::LogCapture log;
        GameManager& g = Play({});
        EXPECT_TRUE(log.ContainsPart("level table is empty"));
        EXPECT_EQ(w.EventCount("game-start"), 0);
        EXPECT_FALSE(g.isTimerRun);
        EXPECT_TRUE(w.Tiles().empty());
    }
    // Its constructor starts a fresh run, which also ends the one w was built for, so from here on
    // only other may be asked. The level is set after it for the same reason.
    PlayWorld other;
    engine::LogCapture log;
    GameSave::Data().level = 1;
    // Level 1 lies between ids 0 and 2, so it is not past the table's end and no replacement row
    // is drawn for it.
    GameManager& g = other.MakeGame(PlayWorld::Table({"0,1,1,,1x2:11", "2,2,1,,1x2:11"}), false);
    other.Frames(1);
    g.StartGame();
    EXPECT_TRUE(log.ContainsPart("level 1 has no row"));
    EXPECT_EQ(other.EventCount("game-start"), 0);
    EXPECT_TRUE(other.Tiles().empty());
}

// The editor hands over its board through statics, which must be set before the scene is built.
// The board is then dealt within the first frame, without the home screen and without a call to
// StartGame.
TEST_F(GameFlowTest, TryPlayStartsTheEditedBoardAndReturnsToTheEditorWithoutAdvancing) {
    int editorLoads = 0;
    // The registered function only counts, so returning to the editor can be observed without
    // building its scene.
    engine::SceneManager::RegisterScene("EditBoard", [&](engine::Scene&) { ++editorLoads; });
    UIEditMain::TryPlayFlag = true;
    UIEditMain::LastEditBoard = "1x4:1111";
    UIEditMain::LastEditPairs = 1;
    w.MakeGame(PlayWorld::Table(QuickRows(3)), false);
    w.Frames(1);
    EXPECT_FALSE(Has(w.windows, "Home"));
    EXPECT_EQ(BoardManager::Instance->board.curBoardData(), "1x4:1111");
    w.Seconds(0.6f);
    ClearBoard();
    w.Seconds(3);
    EXPECT_EQ(editorLoads, 1);
    EXPECT_EQ(GameSave::Data().level, 0);
    // The saved level was not the one played: neither its first start nor its finish is reported.
    EXPECT_FALSE(Has(w.analytics.calls, "LevelStart 1"));
    EXPECT_FALSE(Has(w.analytics.calls, "LevelComplete 1 0"));
}

// The checks stand at 0.4 s and 0.6 s after GoHome, on either side of the half second.
TEST_F(GameFlowTest, GoingHomeFromTryPlayClearsTheFlagHalfASecondLater) {
    int editorLoads = 0;
    engine::SceneManager::RegisterScene("EditBoard", [&](engine::Scene&) { ++editorLoads; });
    UIEditMain::TryPlayFlag = true;
    UIEditMain::LastEditBoard = "1x4:1111";
    w.MakeGame(PlayWorld::Table(QuickRows(3)), false);
    w.Frames(1);
    GameManager::Instance->GoHome();
    w.Seconds(0.4f);
    EXPECT_TRUE(UIEditMain::TryPlayFlag);
    w.Seconds(0.2f);
    EXPECT_FALSE(UIEditMain::TryPlayFlag);
    EXPECT_EQ(editorLoads, 1);
}

// The player leaves right after a match, with its animations still under way and the level paused.
// Whatever the match had scheduled must not finish the level afterwards.
TEST_F(GameFlowTest, GoingHomeClearsTheBoardAndNothingOfTheLevelFollows) {
    Play(QuickRows(3, "1x4:1111"));
    auto [a, b] = w.Pair(true);
    w.Tap(a);
    w.Tap(b);
    GameManager::Instance->PauseGame(true);
    GameManager::Instance->GoHome();
    EXPECT_EQ(w.EventCount("on-back-home"), 1);
    EXPECT_TRUE(Has(w.windows, "CloseGameMain"));
    EXPECT_EQ(w.windows.back(), "Home");
    EXPECT_EQ(PlayWorld::Music(), "") << "stopped without a fade";
    w.Seconds(1);
    EXPECT_EQ(BoardManager::Instance->boardRoot->childCount(), 0);
    // Longer than the 150 s limit, so a clock left running would show up as a failed level.
    w.Seconds(200);
    EXPECT_EQ(w.EventCount("game-complete"), 0);
    EXPECT_FALSE(Has(w.windows, "Result:0"));
}

// The notice pauses the level and hands over a callback that lifts the pause. If no box can be
// opened nobody will ever call it, so the game has to go on by itself.
TEST_F(GameFlowTest, PlayTimeNoticePausesUntilClosedAndNeverBlocks) {
    w.rewards.antiAddiction = true;
    w.rewards.hours = 2;
    GameManager& g = Play(QuickRows(3, "4x4:1111111111111111"));
    // The recorded entry is the title and the content joined by a bar; the 2 in the text comes
    // from rewards.hours.
    EXPECT_TRUE(Has(w.windows, "Pop:防沉迷提示|您已连续在线超过2个小时\n请合理安排游戏时间，享受健康生活。"));
    EXPECT_TRUE(GameManager::IsGamePaused);
    w.Seconds(160);
    EXPECT_FALSE(Has(w.windows, "Result:0")) << "the clock stands while the notice is up";
    // Calling an empty std::function throws, so the test stops here if no callback was handed
    // over.
    ASSERT_TRUE(w.closePop);
    w.closePop();
    EXPECT_FALSE(GameManager::IsGamePaused);
    EXPECT_TRUE(g.isTimerRun);

    w.rewards.antiAddiction = true;
    w.popWindowExists = false;
    g.RestartGame();
    EXPECT_FALSE(GameManager::IsGamePaused) << "without a box to close the level goes on";
}

TEST_F(GameFlowTest, HammerTutorialAtLevelSixPausesUntilItsTipsCloseAndLevelSevenHasNoHammer) {
    // Each comparison yields 0 or 1, so the sum is the number of tiles that carry a hammer.
    auto hammers = [this] {
        int n = 0;
        for (Chess* t : w.Tiles()) n += t->linkSlot->CurItemType() == LinkSystem::ChessItemType::Hammer;
        return n;
    };
    GameManager& g = Play(QuickRows(10, "1x8:11111111"), 6);
    EXPECT_EQ(hammers(), 1);
    EXPECT_TRUE(Has(w.windows, "Tips"));
    EXPECT_TRUE(GameManager::IsGamePaused);
    EXPECT_FALSE(g.isTimerRun);
    w.closeTips();
    EXPECT_FALSE(GameManager::IsGamePaused);

    GameSave::Data().level = 7;
    g.StartGame();
    EXPECT_EQ(hammers(), 0);

    w.tipsWindowExists = false;
    // This flag is static and outlives a StartGame, so it is put back before level 6 is played a
    // second time. With tipsWindowExists false the open call is refused and the level must not
    // stay paused.
    BoardManager::_LastShowHammer = false;
    GameSave::Data().level = 6;
    g.StartGame();
    EXPECT_EQ(hammers(), 1);
    EXPECT_FALSE(GameManager::IsGamePaused) << "no tips window, nothing to wait for";
}

// Without a tips window the hammer tutorial at level 6 cannot pause the run. Twelve rows keep
// level 9, which starts after the last round, inside the table.
TEST_F(GameFlowTest, BoardRedPacketIsOfferedAtMostOncePerLevelEverySecondLevelFromLevelFive) {
    w.tipsWindowExists = false;
    std::vector<int> offers;
    Play(QuickRows(12, "1x12:111111111111"), 4);
    for (int level = 4; level <= 8; ++level) {
        ASSERT_EQ(GameSave::Data().level, level);
        int offered = 0;
        for (auto [a, b] = w.Pair(true); a; std::tie(a, b) = w.Pair(true)) {
            w.Tap(a);
            w.Tap(b);
            // Looked at right after the second tap, before the bubble has had time to hide. A
            // bubble still up at the next match would be counted twice, so a level's sum of 1 also
            // proves that it went away in between.
            offered += w.bubble().activeSelf();
            w.Seconds(1.6f);  // room for a hammer's strike and refresh
        }
        offers.push_back(offered);
        EXPECT_FALSE(w.bubble().activeSelf()) << "the bubble pops and hides";
        w.Seconds(3);  // the finish sequence starts the next level
    }
    // The entries stand for levels 4 to 8, so the offers fall on 5 and 7.
    EXPECT_EQ(offers, (std::vector<int>{0, 1, 0, 1, 0}));
}

// The clock is cut to 2 s and the board is cleared first. About 2.6 s have passed at the first
// check, so the time is up while the finish sequence is still running, and the level must count as
// won.
TEST_F(GameFlowTest, TimeRunningOutOnAClearedBoardDoesNotFailIt) {
    GameManager& g = Play(QuickRows(5));
    g.gameTimeLeft = 2;
    ClearBoard();
    w.Seconds(2);
    EXPECT_FALSE(Has(w.windows, "Result:0"));
    EXPECT_FALSE(Has(w.analytics.calls, "LevelFail 1 0"));
    w.Seconds(2);
    EXPECT_EQ(GameSave::Data().level, 1);
}

TEST_F(GameFlowTest, ShowRedpacketWithoutAWindowLiftsThePauseAndAnswersAtOnce) {
    GameManager& g = Play(QuickRows(3));
    g.PauseGame(false);
    // A null callback is allowed here; the pause is lifted all the same.
    g.ShowRedpacket(nullptr, "消除红包", false);
    EXPECT_FALSE(GameManager::IsGamePaused);
    EXPECT_TRUE(g.isTimerRun);
    std::vector<bool> answers;
    g.ShowRedpacket([&](bool opened) { answers.push_back(opened); }, "", false);
    // No frame runs between the call and this check, so the answer has to come from within
    // ShowRedpacket.
    EXPECT_EQ(answers, std::vector<bool>{false}) << "no window: nothing was opened";
}

// The red packet window as the economy opens it, recorded; the test answers as the player would.
class RedpacketWindowFlowTest : public GameFlowTest {
protected:
    // Runs after w has been built, whose fresh run would otherwise take the recorder out again.
    // The raw pointer is taken before ownership moves to RewardWindows and is good only while the
    // recorder stays installed. Clearing the record comes last, so every test starts from default
    // values.
    void SetUp() override {
        auto recorder = std::make_unique<economy_test::RecordingWindows>();
        windows = recorder.get();
        NxaNative::RedPacket::RewardWindows::Install(std::move(recorder));
        NxaNative::RedPacket::RedpacketManager::Instance();
        NxaNative::RedPacket::RedpacketManager::redpacketData = {};
    }
    void TearDown() override { GameSeams::InstallReal(); }
    // Gives the manager's own record by reference, so tests can change it the way a window would.
    static NxaNative::RedPacket::RedpacketData& Record() {
        return NxaNative::RedPacket::RedpacketManager::redpacketData;
    }

    economy_test::RecordingWindows* windows = nullptr;
};

// The finish sequence stops at the offer: the level stays 0 however long the window is open, and
// the callback is what moves it to 1.
TEST_F(RedpacketWindowFlowTest, TheFirstClearedLevelOffersTheFreeFirstRedPacketOnceAndWaitsForIt) {
    Play(QuickRows(10));
    ClearBoard();
    w.Seconds(3);
    ASSERT_EQ(windows->redpacketWindows.size(), 1u);
    EXPECT_TRUE(windows->redpacketWindows[0].isFree);
    EXPECT_EQ(windows->redpacketWindows[0].name, GameManager::kFirstRedpacketName);
    EXPECT_TRUE(GameManager::IsGamePaused) << "the level waits under the window";
    EXPECT_EQ(GameSave::Data().level, 0);
    w.Seconds(5);
    EXPECT_EQ(GameSave::Data().level, 0) << "still waiting for the player";

    // The player declines with the close cross: the window marks the packet had and counts one to
    // make up for it, then answers.
    Record().hasGetFirstBigRedpacket = true;
    Record().redpacketCount += 1;
    windows->redpacketWindows[0].callback(false);
    EXPECT_FALSE(GameManager::IsGamePaused);
    EXPECT_EQ(GameSave::Data().level, 1) << "the next level starts when the window closes";
    // The record was changed in memory only, so finding both values in the store shows that it is
    // saved once the window has answered.
    const std::string stored = w.store.Store().GetString("recpacket_data", "");
    EXPECT_NE(stored.find("\"redpacketCount\":1"), std::string::npos) << stored;
    EXPECT_NE(stored.find("\"hasGetFirstBigRedpacket\":true"), std::string::npos) << stored;

    // Later levels go straight on.
    ClearBoard();
    w.Seconds(3);
    EXPECT_EQ(windows->redpacketWindows.size(), 1u);
    EXPECT_EQ(GameSave::Data().level, 2);
}

TEST_F(RedpacketWindowFlowTest, TheBoardsRedPacketBubbleOpensTheWindowAndTheLevelResumesWhenItCloses) {
    // Marks the free first packet as taken, so the one window recorded below can only come from
    // the board's bubble.
    Record().hasGetFirstBigRedpacket = true;
    w.tipsWindowExists = false;
    GameManager& g = Play(QuickRows(12, "1x12:111111111111"), 5);
    // Stops as soon as a window was opened, since the level is then paused and must still have
    // tiles for the second half of the test.
    for (auto [a, b] = w.Pair(true); a && windows->redpacketWindows.empty(); std::tie(a, b) = w.Pair(true)) {
        w.Tap(a);
        w.Tap(b);
        w.Seconds(1.6f);
    }
    ASSERT_EQ(windows->redpacketWindows.size(), 1u) << "offered past half the board";
    EXPECT_EQ(windows->redpacketWindows[0].name, "消除红包");
    EXPECT_FALSE(windows->redpacketWindows[0].isFree);
    EXPECT_TRUE(GameManager::IsGamePaused);
    const float left = g.gameTimeLeft;
    w.Seconds(3);
    // Exact comparison of floats is right here, because the value must not have been touched at
    // all.
    EXPECT_EQ(g.gameTimeLeft, left) << "the clock waits under the window";
    windows->redpacketWindows[0].callback(true);
    EXPECT_FALSE(GameManager::IsGamePaused);
    EXPECT_TRUE(g.isTimerRun);
    EXPECT_EQ(GameSave::Data().level, 5) << "the same level goes on";
    w.Seconds(2);
    EXPECT_LT(g.gameTimeLeft, left);
}

}  // namespace
