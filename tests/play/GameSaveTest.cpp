/*
 * Checks how the game record travels between memory and the key-value store. Save writes the whole
 * record as one JSON object under a fixed key, and Load either replaces the record in memory or
 * leaves it alone, depending on the stored text. The fixture destroys the GameSave singleton
 * around each test and keeps the store in a sandbox, so a new process can be imitated by
 * destroying and reopening. The last tests cover the time stamps, which need no store.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "play/GameSave.h"
#include "support/CaseName.h"
#include "support/LogCapture.h"
#include "support/SharedStoreSandbox.h"

namespace {

constexpr const char* kKey = "gameGameSave+SaveData";

class GameSaveTest : public testing::Test {
protected:
    // The singleton belongs to the process, not to the fixture, so it is dropped on both sides:
    // values left by an earlier test must not be seen here, nor these by a later one.
    void SetUp() override { GameSave::Destroy(); }
    void TearDown() override { GameSave::Destroy(); }

    // A new process: a fresh singleton over the store file as it is on disk.
    void Restart() {
        // Both halves are needed: without Destroy the old values would still be in memory, and
        // without Reopen the test would not see what reached the disk.
        GameSave::Destroy();
        sandbox.Reopen();
    }

    SharedStoreSandbox sandbox;
};

// Loading from an empty store is no failure and writes nothing; the key appears with the first
// Save.
TEST_F(GameSaveTest, FirstRunKeepsInitialRecord) {
    GameSave::Load();
    const GameSave::SaveData& d = GameSave::Data();
    EXPECT_EQ(d.level + 1, 1);
    EXPECT_FALSE(d.firstPlayFlag);
    EXPECT_EQ(d.itemSkin, 9999);
    EXPECT_EQ(d.itemShuffle, 999);
    EXPECT_TRUE(d.firstEnterLevels.empty());
    EXPECT_FALSE(sandbox.Store().HasKey(kKey));
}

// The whole text is compared, so the order of the members counts too. The float 0.1f must come out
// as 0.1 and not with the digits a widening to double would add, 0.10000000149.
TEST_F(GameSaveTest, SavedUnderLiteralKeyAsOrderedObject) {
    GameSave::Data().level = 5;
    GameSave::Data().firstFinishLevels.push_back(5);
    GameSave::Data().money = 0.1f;
    GameSave::Save();
    EXPECT_EQ(sandbox.Store().GetString(kKey),
              "{\"level\":5,\"firstPlayFlag\":false,\"gold\":0,\"money\":0.1,\"playCount\":0,\"itemSkin\":9999,"
              "\"itemShuffle\":999,\"firstEnterLevels\":[],\"firstFinishLevels\":[5]}");
}

// Every member gets a value other than its initial one, so a member lost on the way would show up.
// After Restart, d refers to the destroyed singleton, which is why the record is fetched again as
// back.
TEST_F(GameSaveTest, RoundTripAcrossRestart) {
    GameSave::SaveData& d = GameSave::Data();
    d.level = 12;
    d.firstPlayFlag = true;
    d.gold = 340;
    d.money = 2.5f;
    d.playCount = 31;
    d.itemSkin = 9990;
    d.itemShuffle = 0;
    d.firstEnterLevels = {1, 2, 3};
    d.firstFinishLevels = {1, 2};
    GameSave::Save();
    Restart();
    GameSave::Load();
    const GameSave::SaveData& back = GameSave::Data();
    EXPECT_EQ(back.level, 12);
    EXPECT_TRUE(back.firstPlayFlag);
    EXPECT_EQ(back.gold, 340);
    EXPECT_FLOAT_EQ(back.money, 2.5f);
    EXPECT_EQ(back.playCount, 31);
    EXPECT_EQ(back.itemSkin, 9990);
    EXPECT_EQ(back.itemShuffle, 0);
    EXPECT_EQ(back.firstEnterLevels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(back.firstFinishLevels, (std::vector<int>{1, 2}));
}

TEST_F(GameSaveTest, ChangesStayInMemoryUntilSave) {
    // Puts a record with playCount 0 in the store, so the reload below has something to go back
    // to.
    GameSave::Save();
    const std::string before = sandbox.Store().GetString(kKey);
    GameSave::Data().playCount += 1;
    GameSave::Data().gold = 9;
    EXPECT_EQ(sandbox.Store().GetString(kKey), before);
    Restart();
    GameSave::Load();
    EXPECT_EQ(GameSave::Data().playCount, 0);
}

// One stored text with the values and log counts expected after Load. A case with errors is also
// one whose text could not be read as a record, and the test then expects a backup copy.
struct StoredCase {
    const char* label;
    std::string stored;
    int level;
    int gold;
    int itemSkin;
    int errors;
    int warnings;
};

// GoogleTest finds this by its parameter type and prints the label instead of the raw bytes of the
// struct.
void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.label; }

// The fixture already derives from testing::Test, so only the parameter interface is added.
class GameSaveStored : public GameSaveTest, public testing::WithParamInterface<StoredCase> {};

// Before each load the in-memory record holds level 3, gold 50, itemSkin 10.
TEST_P(GameSaveStored, LoadReplacesOrKeepsRecord) {
    const StoredCase& c = GetParam();
    sandbox.Store().SetString(kKey, c.stored);
    GameSave::Data().level = 3;
    GameSave::Data().gold = 50;
    GameSave::Data().itemSkin = 10;
    LogCapture log;
    GameSave::Load();
    // The three values tell the outcomes apart: 3, 50 and 10 mean the record was left alone, while
    // a replaced record has 0, 0 and 9999 wherever the text gives nothing usable.
    EXPECT_EQ(GameSave::Data().level, c.level);
    EXPECT_EQ(GameSave::Data().gold, c.gold);
    EXPECT_EQ(GameSave::Data().itemSkin, c.itemSkin);
    EXPECT_EQ(log.Count("error "), c.errors);
    EXPECT_EQ(log.Count("warning "), c.warnings);
    // Whatever was stored is still there, and a copy of what could not be read.
    EXPECT_EQ(sandbox.Store().GetString(kKey), c.stored);
    const std::string backup = std::string(kKey) + ".unreadable-1";
    // A warning alone makes no copy: a member of the wrong type is skipped, but the rest of the
    // text was read.
    EXPECT_EQ(sandbox.Store().HasKey(backup), c.errors > 0);
    if (c.errors > 0) {
        EXPECT_EQ(sandbox.Store().GetString(backup), c.stored);
    }
}

// A readable object replaces the whole record and is not merged into it: {"level":7} turns gold 50
// into 0. A broken text and a text that is no object both keep the old record, and so does an
// empty text, though without an error.
INSTANTIATE_TEST_SUITE_P(
    Texts, GameSaveStored,
    testing::Values(
        StoredCase{"missing fields take initial values", "{\"level\":7}", 7, 0, 9999, 0, 0},
        StoredCase{"older install",
                   "{\"level\":4,\"firstPlayFlag\":true,\"gold\":10,\"money\":0.0,\"playCount\":3,"
                   "\"itemSkin\":9990,\"itemShuffle\":990,\"firstEnterLevels\":[1,2],\"firstFinishLevels\":[1]}",
                   4, 10, 9990, 0, 0},
        // The unreadable text is also copied aside, with a warning saying where.
        StoredCase{"corrupt text leaves record", "{\"level\":7,", 3, 50, 10, 1, 1},
        StoredCase{"not an object leaves record", "[1,2]", 3, 50, 10, 1, 1},
        StoredCase{"wrong type keeps that member initial", "{\"level\":\"seven\",\"gold\":2}", 0, 2, 9999, 0, 1},
        StoredCase{"unknown members ignored", "{\"gold\":4,\"extra\":1}", 0, 4, 9999, 0, 0},
        StoredCase{"empty text is no record", "", 3, 50, 10, 0, 0}),
    testsupport::ReadableName());

// Entries that GameSave did not write go as well, so Init must not be called where other settings
// have to survive.
TEST_F(GameSaveTest, InitDeletesWholeStore) {
    GameSave::Save();
    sandbox.Store().SetInt("agree", 1);
    sandbox.Store().SetString("recpacket_data", "{}");
    GameSave::Init();
    for (const char* key : {kKey, "agree", "recpacket_data"}) EXPECT_FALSE(sandbox.Store().HasKey(key)) << key;
}

// The offset is now minus the given stamp in milliseconds, so a stamp taken a moment ago gives a
// small number that is not negative.
TEST(GameSaveTime, OffsetOfFreshStampIsSmall) {
    int64_t offset = GameSave::GetTimeStampOffsetNow(GameSave::GetTimeStamp());
    EXPECT_GE(offset, 0);
    EXPECT_LT(offset, 1000);
}

TEST(GameSaveTime, StampIsLocalWallClock) {
    const char* old = std::getenv("TZ");
    // Copied at once, because setenv may invalidate the pointer that getenv returned.
    std::string saved = old ? old : "";
    setenv("TZ", "CST-8", 1);  // eight hours east of UTC, no daylight saving
    tzset();
    const int64_t utc =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const int64_t local = GameSave::GetTimeStamp();
    // An unset TZ has to be unset again, since an empty value would mean UTC rather than the
    // system's zone. The second tzset makes the restored value take effect for later tests.
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    // Eight hours are 28,800,000 ms; the second of tolerance covers the time between the two clock
    // readings.
    EXPECT_NEAR(static_cast<double>(local - utc), 8.0 * 3600 * 1000, 1000.0);
}

}  // namespace
