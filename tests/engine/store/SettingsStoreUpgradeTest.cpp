// Store files written before writes stopped waiting for the disk (synchronous=FULL, or an older
// rollback journal) open with every value, including commits still only in a write-ahead log
// that a killed game left behind.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/store/SettingsStore.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

struct OldFile {
    const char* name;
    const char* journalMode;
    bool killed;  // the writer is killed instead of closing its connection
};

// Writes the way the earlier store did, in a child process, and ends it as the case says.
void WriteOldFile(const std::filesystem::path& file, const OldFile& old) {
    const pid_t pid = fork();
    if (pid == 0) {
        sqlite3* db = nullptr;
        if (sqlite3_open(file.string().c_str(), &db) != SQLITE_OK) _exit(2);
        const std::string setup = std::string("PRAGMA journal_mode=") + old.journalMode +
                                  "; PRAGMA synchronous=FULL;"
                                  "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value);";
        if (sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) _exit(3);
        for (int i = 1; i <= 50; ++i) {
            const std::string sql = "INSERT OR REPLACE INTO settings VALUES ('count', " + std::to_string(i) + ")";
            if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) _exit(4);
        }
        const char* rest =
            "INSERT OR REPLACE INTO settings VALUES ('gameGameSave+SaveData', '{\"level\":41}');"
            "INSERT OR REPLACE INTO settings VALUES ('volume', 0.5);";
        if (sqlite3_exec(db, rest, nullptr, nullptr, nullptr) != SQLITE_OK) _exit(5);
        if (old.killed) kill(getpid(), SIGKILL);
        sqlite3_close(db);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (old.killed) {
        ASSERT_TRUE(WIFSIGNALED(status)) << old.name;
    } else {
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << old.name << " status " << status;
    }
}

TEST(SettingsStoreUpgrade, FilesOfTheEarlierStoreOpenWithAllTheirValues) {
    const OldFile cases[] = {
        {"write-ahead log, fully synced, writer killed", "WAL", true},
        {"write-ahead log, fully synced, closed", "WAL", false},
        {"rollback journal, closed", "DELETE", false},
    };
    for (const OldFile& old : cases) {
        TempFolder folder;
        const auto file = folder / "settings.db";
        WriteOldFile(file, old);
        if (old.killed) {
            ASSERT_TRUE(std::filesystem::exists(folder / "settings.db-wal")) << old.name;
        }
        {
            SettingsStore store(file);
            ASSERT_TRUE(store.IsPersistent()) << old.name;
            EXPECT_EQ(store.GetInt("count"), 50) << old.name;
            EXPECT_EQ(store.GetString("gameGameSave+SaveData"), "{\"level\":41}") << old.name;
            EXPECT_FLOAT_EQ(store.GetFloat("volume"), 0.5f) << old.name;
            EXPECT_TRUE(store.SetInt("count", 51)) << old.name;
        }
        SettingsStore reopened(file);
        EXPECT_EQ(reopened.GetInt("count"), 51) << old.name;
        EXPECT_EQ(reopened.GetString("gameGameSave+SaveData"), "{\"level\":41}") << old.name;
    }
}

}  // namespace
}  // namespace engine
