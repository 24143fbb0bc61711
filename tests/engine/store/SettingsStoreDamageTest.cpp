/*
 * Checks that a settings store which cannot use its database file moves it aside, logs one error
 * and carries on with a fresh file. Each case first produces a damaged file, then opens a store on
 * it, writes a value, closes it and opens it again. The damaged bytes must survive unchanged under
 * the new name. The remaining tests cover the write-ahead log beside the file and a healthy store,
 * which has to stay where it is.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/store/SettingsStore.h"
#include "support/FileBytes.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A fixed seed gives the same bytes on every run, so a failure can be repeated.
std::string RandomBytes(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string bytes(n, '\0');
    for (auto& b : bytes) b = static_cast<char>(rng() & 0xFF);
    return bytes;
}

// A healthy store with enough rows to span many pages, closed (and so checkpointed).
void FillStore(const fs::path& file) {
    SettingsStore store(file);
    for (int i = 0; i < 300; ++i) store.SetString("key" + std::to_string(i), std::string(500, char('a' + i % 26)));
}

// Lists only the databases themselves. The -wal and -shm files moved with them are left out, so
// one damage counts as one entry.
std::vector<fs::path> MovedAside(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Finding the prefix with rfind at position 0 means the name starts with it.
        if (name.rfind("settings.db.damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// apply gets the path of a file that does not exist yet and has to create it already damaged.
struct Damage {
    const char* name;
    std::function<void(const fs::path& file)> apply;
};

void PrintTo(const Damage& c, std::ostream* os) { *os << c.name; }

class SettingsStoreDamageTest : public ::testing::TestWithParam<Damage> {};

TEST_P(SettingsStoreDamageTest, IsMovedAsideAndAFreshStoreWorks) {
    TempFolder folder;
    const fs::path file = folder / "settings.db";
    GetParam().apply(file);
    // Read before the store opens, because afterwards this path holds the fresh database.
    const std::string damagedBytes = FileBytes(file);
    {
        // The inner block closes the store before the folder is examined and the file opened
        // again.
        LogCounter log;
        SettingsStore store(file);
        EXPECT_EQ(log.Errors("damaged"), 1);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_FALSE(store.HasKey("key1"));
        EXPECT_TRUE(store.SetString("after", "works"));
    }
    const auto aside = MovedAside(folder.Path());
    ASSERT_EQ(aside.size(), 1u);
    // Compared inside EXPECT_TRUE, so a failure does not print kilobytes of binary data.
    EXPECT_TRUE(FileBytes(aside[0]) == damagedBytes) << "the damaged file is kept as it was";

    LogCounter log;
    SettingsStore reopened(file);
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_EQ(reopened.GetString("after"), "works");
    // Still one: the second opening found a healthy file and moved nothing.
    EXPECT_EQ(MovedAside(folder.Path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, SettingsStoreDamageTest,
    ::testing::Values(Damage{"GarbageBytes", [](const fs::path& f) { WriteAll(f, RandomBytes(8192, 1)); }},
                      Damage{"ShortText", [](const fs::path& f) { WriteAll(f, "this is not a database"); }},
                      Damage{"TruncatedToHalf",
                             [](const fs::path& f) {
                                 FillStore(f);
                                 fs::resize_file(f, fs::file_size(f) / 2);
                             }},
                      Damage{"TruncatedInsideTheHeader",
                             [](const fs::path& f) {
                                 FillStore(f);
                                 // An SQLite header takes 100 bytes, so 60 cut it short.
                                 fs::resize_file(f, 60);
                             }},
                      Damage{"PagesOverwritten",
                             [](const fs::path& f) {
                                 FillStore(f);
                                 std::string bytes = FileBytes(f);
                                 const std::string noise = RandomBytes(bytes.size() / 2, 2);
                                 // Replaces the middle half, from a quarter to three quarters of
                                 // the file. The header at the start stays intact, so the damage
                                 // shows only when the pages behind it are looked at.
                                 bytes.replace(bytes.size() / 4, noise.size(), noise);
                                 WriteAll(f, bytes);
                             }},
                      Damage{"ForeignLayout",
                             [](const fs::path& f) {
                                 // A perfectly valid database whose settings table has other
                                 // columns; it is treated as damaged too.
                                 sqlite3* db = nullptr;
                                 sqlite3_open(f.string().c_str(), &db);
                                 sqlite3_exec(db, "CREATE TABLE settings (name, number)", nullptr, nullptr, nullptr);
                                 sqlite3_close(db);
                             }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(SettingsStoreDamage, TheWriteAheadLogOfADamagedFileGoesAsideWithIt) {
    TempFolder folder;
    const fs::path file = folder / "settings.db";
    WriteAll(file, RandomBytes(4096, 3));
    // SQLite finds its log by the database's name, so one left behind would lie beside the fresh
    // file as if it belonged to it.
    WriteAll(folder / "settings.db-wal", RandomBytes(4096, 4));
    LogCounter log;
    SettingsStore store(file);
    EXPECT_EQ(log.Errors("damaged"), 1);
    ASSERT_EQ(MovedAside(folder.Path()).size(), 1u);
    EXPECT_TRUE(fs::exists(MovedAside(folder.Path())[0].string() + "-wal"));
    EXPECT_TRUE(store.SetInt("a", 1));
    EXPECT_EQ(store.GetInt("a"), 1);
}

TEST(SettingsStoreDamage, AHealthyStoreIsNeverMoved) {
    TempFolder folder;
    const fs::path file = folder / "settings.db";
    FillStore(file);
    LogCounter log;
    SettingsStore store(file);
    EXPECT_EQ(log.Errors(), 0);
    // Row 27 holds 'a' + 27 % 26, which is 'b'.
    EXPECT_EQ(store.GetString("key27"), std::string(500, 'b'));
    EXPECT_TRUE(MovedAside(folder.Path()).empty());
}

}  // namespace
}  // namespace engine
