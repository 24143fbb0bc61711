// The game as a phone kills it: a child process of the headless game, with the bot playing fast,
// ended by SIGKILL at random moments. The store must stay whole and progress must never go back.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/GameProcess.h"
#include "support/TempFolder.h"
#include "tools/assets/AssetFolder.h"

namespace {

namespace fs = std::filesystem;

using pptest::GameBinary;
using pptest::RunGame;
using pptest::SpawnGame;

struct StoreState {
    std::string integrity;
    int level = -1;  // -1: no record yet
};

// Opens the store as the next run would find it (the write-ahead log replayed).
StoreState Inspect(const fs::path& file) {
    StoreState state;
    if (!fs::exists(file)) return {"ok", -1};
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return {"cannot open", -1};
    }
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr);
    if (sqlite3_step(st) == SQLITE_ROW) state.integrity = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_prepare_v2(db, "SELECT json_extract(value, '$.level') FROM settings WHERE key = 'gameGameSave+SaveData'",
                       -1, &st, nullptr);
    if (st && sqlite3_step(st) == SQLITE_ROW) state.level = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return state;
}

TEST(KillDuringPlay, TwentyKillsLeaveAWholeStoreAndNoLevelLost) {
    ASSERT_TRUE(fs::exists(GameBinary())) << GameBinary();
    TempFolder tmp;
    const fs::path data = tmp / "data";
    const std::vector<std::string> args = {"--headless",
                                           "--speed",
                                           "120",
                                           "--autoplay",
                                           "1000",
                                           "--autoplay-pace",
                                           "0.05",
                                           "--data-dir",
                                           data.string(),
                                           "--assets",
                                           pptest::GeneratedAssets().string()};
    // A whole run first, so that there is progress to lose.
    std::vector<std::string> twoLevels = args;
    twoLevels[4] = "2";
    ASSERT_EQ(RunGame(twoLevels), 0);
    int lastLevel = Inspect(data / "settings.db").level;
    ASSERT_EQ(lastLevel, 2);

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "kill times from seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> lifetimeMs(50, 500);
    for (int kill = 0; kill < 20; ++kill) {
        const pid_t child = SpawnGame(args);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(lifetimeMs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended before it was killed, kill " << kill;
        const StoreState state = Inspect(data / "settings.db");
        EXPECT_EQ(state.integrity, "ok") << "kill " << kill;
        EXPECT_GE(state.level, lastLevel) << "kill " << kill;
        lastLevel = std::max(lastLevel, state.level);
        // A damaged store would have been moved aside by the next start; there must be none.
        for (const auto& entry : fs::directory_iterator(data))
            EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
    }
    // The game starts again from what is stored, plays a level and ends cleanly.
    std::vector<std::string> again = args;
    again[4] = "1";
    EXPECT_EQ(RunGame(again), 0);
    EXPECT_EQ(Inspect(data / "settings.db").level, lastLevel + 1);
}

}  // namespace
