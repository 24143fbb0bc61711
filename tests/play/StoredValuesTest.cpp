// Stored records as an old install, a crash or a hostile edit may leave them: each must still let
// the home screen's start begin a level, and keep whatever of the record can be read.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "economy/manager/RedpacketManager.h"
#include "engine/core/LogCapture.h"
#include "engine/store/DataFolder.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoredRecord.h"
#include "play/GameManager.h"
#include "play/GameSave.h"
#include "play/PlayWorld.h"
#include "support/CaseName.h"

using NxaNative::RedPacket::RedpacketManager;
using playtest::PlayWorld;

namespace {

// Record that the cases overwrite. The same text opens the log lines that some cases expect.
constexpr const char* kSaveKey = "gameGameSave+SaveData";
constexpr int kMax = INT_MAX;

// The level is passed as text so that a case can store what no int holds, such as 2147483648 or
// nested brackets. Text in `more` must bring its own leading comma. Gold comes after the level, so
// reading 340 shows that a bad level did not cost the members behind it.
std::string Save(const std::string& level, const std::string& more = "") {
    return "{\"level\":" + level + ",\"gold\":340" + more + ",\"firstEnterLevels\":[1,2]}";
}

// Writes one value of any SQL type under a key, as another program (or an old install) might.
void WriteRaw(const std::string& key, const std::function<void(sqlite3_stmt*)>& bind) {
    // The shared store is closed first, so that this second connection does not work beside one
    // that is already open on the file.
    engine::SettingsStore::ResetShared();
    const auto file = engine::DataFolder::Path() / engine::SettingsStore::kFileName;
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    // The value column has no declared type, so SQLite keeps what is bound as it is. In a TEXT
    // column the integer 42 would be turned into text and the case would test nothing.
    sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value)", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    // The callback must bind parameter 2; left unbound, it would be stored as NULL.
    bind(st);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    // The statement goes before the connection: sqlite3_close refuses with SQLITE_BUSY while one
    // is still open.
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// Cases fill this by position, so a new or moved field means changing each of them.
struct StoredCase {
    const char* label;
    std::function<void(engine::SettingsStore&)> store;  // what the earlier run left
    int level;                                          // the level that starts
    int gold;                                           // a member read from the same record
    std::string logPart;                                // the line that says what happened ("": none)
    bool backedUp;                                      // a copy was kept aside
};

// GoogleTest finds this by argument lookup and shows the label for a failing case instead of the
// raw bytes of the struct.
void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.label; }

class StoredValues : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredValues, StartALevelAndKeepWhatReads) {
    const StoredCase& c = GetParam();
    PlayWorld w;
    // The world comes first because its sandbox supplies the store that the case writes to.
    c.store(w.store.Store());
    engine::SettingsStore::ResetShared();  // a new process reads the file
    // Capture begins before the game is made, so that messages logged while the record is loaded
    // are caught as well.
    engine::LogCapture log;
    // Both rows hold one pair on a 1x2 board, so two tiles are expected whichever row a stored
    // level leads to, even level 200000.
    GameManager& g = w.MakeGame(PlayWorld::Table({"0,1,1,,1x2:11", "1,2,1,,1x2:11"}));
    w.Frames(1);
    g.StartGame();
    w.Seconds(0.6f);

    EXPECT_EQ(GameSave::Data().level, c.level);
    EXPECT_EQ(GameSave::Data().gold, c.gold);
    EXPECT_EQ(w.EventCount("game-start"), 1) << "the level started";
    EXPECT_EQ(w.Tiles().size(), 2u);
    if (c.logPart.empty()) {
        // A case without a log line must stay free of warnings: 200000 is far past the table's two
        // rows but still a valid level.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    } else {
        EXPECT_TRUE(log.ContainsPart(c.logPart)) << c.logPart;
    }
    // Number 1 is the first backup slot. A copy is expected where content would be lost (broken
    // JSON, too deep nesting, a number too big for its type, an SQL integer), not where a readable
    // value is merely brought into range.
    EXPECT_EQ(w.store.Store().HasKey(engine::StoredRecord::BackupKey(kSaveKey, 1)), c.backedUp);
}

// The text is captured by value because the returned function runs later, in the test body, when
// the argument is long gone.
auto Text(std::string text) {
    return [text](engine::SettingsStore& s) { s.SetString(kSaveKey, text); };
}

// The highest level kept is 2147483646, one below INT_MAX. A stored 2147483648 therefore takes two
// steps: it reads as 2147483647, then is lowered to 2147483646, and the record is also copied
// aside because the number itself did not fit. Expected gold of 0 marks the cases where nothing of
// the record could be read.
INSTANTIATE_TEST_SUITE_P(
    Records, StoredValues,
    testing::Values(
        StoredCase{"level -1", Text(Save("-1")), 0, 340, "gameGameSave+SaveData: level -1 is out of range; set to 0",
                   false},
        StoredCase{"level -100", Text(Save("-100")), 0, 340, "level -100 is out of range", false},
        StoredCase{"level INT_MAX", Text(Save(std::to_string(kMax))), kMax - 1, 340,
                   "level 2147483647 is out of range; set to 2147483646", false},
        StoredCase{"level 200000", Text(Save("200000")), 200000, 340, "", false},
        StoredCase{"level past INT_MAX", Text(Save("2147483648")), kMax - 1, 340,
                   "SaveData.level holds 2147483648, beyond the range of its type; it reads as 2147483647", true},
        StoredCase{"level nested 70,000 deep", Text(Save(std::string(70000, '[') + std::string(70000, ']'))), 0, 340,
                   "nests deeper than 512 levels", true},
        StoredCase{"money 1e999", Text(Save("7", ",\"money\":1e999")), 7, 340, "SaveData.money holds null", false},
        StoredCase{"negative counter", Text(Save("1", ",\"playCount\":-5,\"itemShuffle\":-1")), 1, 340,
                   "itemShuffle -1 is out of range; set to 0", false},
        StoredCase{"not JSON", Text("{\"level\":9,"), 0, 0, "kept a copy under", true},
        StoredCase{
            "an SQL integer",
            [](engine::SettingsStore&) { WriteRaw(kSaveKey, [](sqlite3_stmt* st) { sqlite3_bind_int64(st, 2, 42); }); },
            0, 0, "holds an SQL integer, not text", true},
        StoredCase{"an SQL blob of the JSON",
                   [](engine::SettingsStore&) {
                       const std::string json = Save("5");
                       WriteRaw(kSaveKey, [json](sqlite3_stmt* st) {
                           // The bytes are the same JSON under another SQL type, so level 5 and
                           // gold 340 must still come through, with only a log line about the
                           // type. SQLITE_TRANSIENT makes SQLite take its own copy.
                           sqlite3_bind_blob(st, 2, json.data(), static_cast<int>(json.size()), SQLITE_TRANSIENT);
                       });
                   },
                   5, 340, "holds an SQL blob, not text", false},
        StoredCase{"a 0-byte store",
                   [](engine::SettingsStore&) {
                       // Closed before the removal: an open handle could block deleting the file
                       // or go on using the deleted one.
                       engine::SettingsStore::ResetShared();
                       const auto file = engine::DataFolder::Path() / engine::SettingsStore::kFileName;
                       std::filesystem::remove(file);
                       // The unnamed stream creates the file and closes it at the end of the
                       // statement, leaving 0 bytes for the next open.
                       std::ofstream{file};
                   },
                   0, 0, "is an empty file (0 bytes)", false}),
    testsupport::ReadableName());

TEST(StoredValuesAtTheLimit, CountersAtIntMaxStayThereThroughPlay) {
    PlayWorld w;
    // Both counters start at their top: the level at 2147483646 and the play count at INT_MAX,
    // where one more increment would overflow.
    w.store.Store().SetString(kSaveKey, Save(std::to_string(kMax - 1), ",\"playCount\":2147483647"));
    // The data is static and outlives a test, so it is cleared here and again at the end.
    RedpacketManager::redpacketData = {};
    w.store.Store().SetString(RedpacketManager::kStoreKey,
                              "{\"todayPassLevel\":2147483647,\"todayPlaySeconds\":2147483647,\"phoneFrag\":-3}");
    engine::LogCapture log;
    RedpacketManager::Instance().LoadData();
    EXPECT_TRUE(log.ContainsPart("recpacket_data: phoneFrag -3 is out of range; set to 0"));
    GameManager& g = w.MakeGame(PlayWorld::Table({"0,1,1,,1x2:11"}));
    w.Frames(1);
    g.StartGame();
    w.Seconds(1.5f);
    EXPECT_EQ(GameSave::Data().playCount, kMax);
    // The last level there is: clearing it starts it again instead of wrapping to a negative one.
    auto [a, b] = w.Pair(true);
    // Pair gives nulls when it finds no linkable tiles; stop here rather than tap a null tile.
    ASSERT_NE(a, nullptr);
    w.Tap(a);
    w.Tap(b);
    w.Seconds(3.0f);
    // One start from StartGame and one after the only pair was cleared. The level number stays the
    // same, and the two tiles counted below belong to the second deal.
    EXPECT_EQ(w.EventCount("game-start"), 2);
    EXPECT_EQ(GameSave::Data().level, kMax - 1);
    EXPECT_EQ(RedpacketManager::redpacketData.todayPassLevel, kMax);
    EXPECT_EQ(RedpacketManager::redpacketData.todayPlaySeconds, kMax);
    EXPECT_EQ(RedpacketManager::redpacketData.phoneFrag, 0);
    EXPECT_EQ(w.Tiles().size(), 2u);
    RedpacketManager::redpacketData = {};
}

// Calls KeepAside directly, without a load. The first copy takes number 1; the second finds it
// taken and goes to number 2, and both texts must read back unchanged.
TEST(StoredValuesBackup, AnEarlierCopyIsNeverOverwritten) {
    PlayWorld w;
    auto& store = w.store.Store();
    store.SetString(kSaveKey, "first [");
    EXPECT_EQ(engine::StoredRecord::KeepAside(store, kSaveKey), engine::StoredRecord::BackupKey(kSaveKey, 1));
    store.SetString(kSaveKey, "second [");
    EXPECT_EQ(engine::StoredRecord::KeepAside(store, kSaveKey), engine::StoredRecord::BackupKey(kSaveKey, 2));
    EXPECT_EQ(store.GetString(engine::StoredRecord::BackupKey(kSaveKey, 1)), "first [");
    EXPECT_EQ(store.GetString(engine::StoredRecord::BackupKey(kSaveKey, 2)), "second [");
}

}  // namespace
