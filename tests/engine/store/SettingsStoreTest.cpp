/*
 * Exercises SettingsStore through its public calls, with direct SQLite access in one test to read
 * the journal mode. Each test gets a fresh temporary folder from the fixture and opens one or more
 * stores on the same path inside it. Persistence is checked by closing a store at the end of an
 * inner scope, or by opening a second one beside it, and reading the values back. The remaining
 * tests pin down what a getter returns for a missing or differently typed key, and what happens
 * when the path cannot be created.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>

#include "engine/store/SettingsStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    TempFolder folder;
    // Built from folder, so it has to stay declared after it: members are initialized in
    // declaration order.
    std::filesystem::path file = folder / "settings.db";
};

TEST_F(SettingsStoreTest, MissingKeysGiveTheDefaults) {
    SettingsStore store(file);
    EXPECT_FALSE(store.HasKey("agree"));
    EXPECT_EQ(store.GetInt("agree"), 0);
    EXPECT_EQ(store.GetInt("agree", 7), 7);
    EXPECT_EQ(store.GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("game_language", "EN"), "EN");
    EXPECT_TRUE(store.IsPersistent());
}

TEST_F(SettingsStoreTest, ValuesSurviveReopening) {
    {
        SettingsStore store(file);
        EXPECT_TRUE(store.SetInt("agree", 1));
        // The smallest int, written as a subtraction because 2147483648 does not fit an int
        // literal before the minus is applied.
        EXPECT_TRUE(store.SetInt("negative", -2147483647 - 1));
        // 0.25 has an exact binary form, so the equality check after reopening needs no tolerance.
        EXPECT_TRUE(store.SetFloat("volume", 0.25f));
        EXPECT_TRUE(store.SetString("recpacket_data", "{\"money\":1.5}"));
    }
    SettingsStore store(file);
    EXPECT_EQ(store.GetInt("agree"), 1);
    EXPECT_EQ(store.GetInt("negative"), -2147483647 - 1);
    EXPECT_EQ(store.GetFloat("volume"), 0.25f);
    EXPECT_EQ(store.GetString("recpacket_data"), "{\"money\":1.5}");
}

TEST_F(SettingsStoreTest, SetReplacesTheValueAndItsType) {
    SettingsStore store(file);
    store.SetInt("k", 3);
    store.SetString("k", "three");
    EXPECT_EQ(store.GetString("k"), "three");
    EXPECT_EQ(store.GetInt("k", -1), -1);
}

TEST_F(SettingsStoreTest, AGetterOfAnotherTypeGivesItsDefault) {
    SettingsStore store(file);
    store.SetInt("int", 5);
    store.SetFloat("float", 2.0f);
    // The text looks like a number on purpose: GetInt and GetFloat must give their defaults and
    // not parse it.
    store.SetString("string", "5");
    EXPECT_EQ(store.GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("int", "d"), "d");
    EXPECT_EQ(store.GetInt("float", -1), -1);
    EXPECT_EQ(store.GetInt("string", -1), -1);
    EXPECT_EQ(store.GetFloat("string", -1.0f), -1.0f);
    EXPECT_TRUE(store.HasKey("int") && store.HasKey("float") && store.HasKey("string"));
}

TEST_F(SettingsStoreTest, KeysAndTextsAreStoredExactly) {
    // Pasted into a statement as text, the quote would end the literal early. The kept value of
    // "other" and the absence of a key "a" show that the key went in whole.
    const std::string hostileKey = "a'); DELETE FROM settings; --";
    // The length of 33 is needed because the text holds a zero byte; without it the string would
    // end after "zero". Changing the text means recounting its bytes.
    const std::string bytes("zero\0inside \xE5\x85\x83 \"quoted\" 'single'", 33);
    const std::string big(100000, 'x');
    {
        SettingsStore store(file);
        store.SetString("other", "kept");
        store.SetString(hostileKey, bytes);
        store.SetString("big", big);
        store.SetString("empty", "");
    }
    SettingsStore store(file);
    EXPECT_EQ(store.GetString(hostileKey), bytes);
    EXPECT_EQ(store.GetString("other"), "kept");
    EXPECT_EQ(store.GetString("big"), big);
    EXPECT_TRUE(store.HasKey("empty"));
    // An empty text is a stored value, not a missing one, so the default must not appear.
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_FALSE(store.HasKey("a"));
}

TEST_F(SettingsStoreTest, DeleteKeyAndDeleteAll) {
    SettingsStore store(file);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetString("c", "3");
    EXPECT_TRUE(store.DeleteKey("a"));
    // Deleting a key that does not exist counts as success.
    EXPECT_TRUE(store.DeleteKey("never-there"));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("b"), 2);
    EXPECT_TRUE(store.DeleteAll());
    store.Save();
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
    SettingsStore reopened(file);
    EXPECT_FALSE(reopened.HasKey("b"));
}

TEST_F(SettingsStoreTest, RunsInWalMode) {
    SettingsStore store(file);
    store.SetInt("a", 1);
    // WAL mode is recorded in the database file, so a separate plain connection reports what the
    // store chose.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

TEST_F(SettingsStoreTest, TwoStoresOnOneFileSeeEachOthersWrites) {
    SettingsStore first(file);
    SettingsStore second(file);
    first.SetString("k", "v1");
    EXPECT_EQ(second.GetString("k"), "v1");
    second.SetString("k", "v2");
    EXPECT_EQ(first.GetString("k"), "v2");
}

TEST_F(SettingsStoreTest, AnUncreatableFolderFallsBackToMemory) {
    // The unnamed stream closes at the end of the statement, leaving a regular file where the next
    // path needs a folder.
    std::ofstream(folder / "plain-file") << "not a folder";
    // Created before the store so that an error logged while opening is counted.
    LogCounter log;
    SettingsStore store(folder / "plain-file" / "settings.db");
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(log.Errors("cannot be created"), 1);
    EXPECT_TRUE(store.SetInt("a", 4));
    EXPECT_EQ(store.GetInt("a"), 4);
}

}  // namespace
}  // namespace engine
