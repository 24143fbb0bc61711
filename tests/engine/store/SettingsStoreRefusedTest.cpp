// A store file the disk refuses (full, read-only, locked by another process) is no damage: it is
// left byte for byte as it was, the game plays from memory, and the changes reach the file once
// the disk takes them again.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/store/SettingsStore.h"
#include "support/FileBytes.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The default VFS with its writes refused as a full disk does, or its files opened read-only as
// on a read-only mount; while it is registered every new connection uses it.
class RefusingDisk {
public:
    enum class Mode { Full, ReadOnly };

    explicit RefusingDisk(Mode mode) {
        mode_ = mode;
        methods_.clear();  // the files of an earlier refusal are closed
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "refusing";
        vfs_.xOpen = &Open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~RefusingDisk() { Lift(); }
    void Lift() {
        if (!real_) return;
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
        real_ = nullptr;
    }

private:
    // The file is the real VFS's own; only its method table is swapped for a copy.
    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        if (mode_ == Mode::ReadOnly && (flags & SQLITE_OPEN_MAIN_DB)) {
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
        const int rc = real_->xOpen(real_, name, file, flags, outFlags);
        if (rc != SQLITE_OK || file->pMethods == nullptr) return rc;
        // One copy per table: a database, its log and its journal have tables of their own.
        auto [it, added] = methods_.try_emplace(file->pMethods, *file->pMethods);
        if (mode_ == Mode::Full) {
            it->second.xWrite = [](sqlite3_file*, const void*, int, sqlite3_int64) { return SQLITE_FULL; };
            it->second.xTruncate = [](sqlite3_file*, sqlite3_int64) { return SQLITE_FULL; };
        }
        file->pMethods = &it->second;
        return rc;
    }

    static inline Mode mode_ = Mode::Full;
    static inline sqlite3_vfs* real_ = nullptr;
    static inline std::map<const sqlite3_io_methods*, sqlite3_io_methods> methods_;
    sqlite3_vfs vfs_{};
};

// Another program holding the store's lock: an exclusive transaction that does not end.
class HeldLock {
public:
    explicit HeldLock(const fs::path& file) {
        sqlite3_open(file.string().c_str(), &db_);
        sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; INSERT INTO settings VALUES ('x', 1)",
                     nullptr, nullptr, nullptr);
    }
    ~HeldLock() { Release(); }
    void Release() {
        if (!db_) return;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

struct Refusal {
    const char* name;
    std::function<std::function<void()>(const fs::path& file)> apply;  // gives what lifts it
    bool contentsRead;  // the player's data plays on from memory (a lock hides it)
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class SettingsStoreRefused : public ::testing::TestWithParam<Refusal> {};

TEST_P(SettingsStoreRefused, KeepsTheFileAndPlaysFromMemory) {
    TempFolder folder;
    const fs::path file = folder / "settings.db";
    { SettingsStore(file).SetInt("level", 7); }
    const std::string before = FileBytes(file);
    SettingsStore::TakePlayerNotice();

    auto lift = GetParam().apply(file);
    LogCounter log;
    const auto began = std::chrono::steady_clock::now();
    {
        SettingsStore store(file);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        EXPECT_LT(seconds, 6.0) << "a lock is waited for 5 s at most";
        EXPECT_EQ(store.GetInt("level"), GetParam().contentsRead ? 7 : 0);
        store.SetInt("level", 8);
        store.SetInt("gold", 3);
        EXPECT_EQ(store.GetInt("level"), 8);
        EXPECT_TRUE(store.IsHeldInMemory());
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_EQ(log.Errors("the file is left as it is"), 1) << "said once, not per write";
        EXPECT_EQ(log.Errors("damaged"), 0);
        EXPECT_TRUE(SettingsStore::TakePlayerNotice().has_value()) << "and once to the player";
        EXPECT_FALSE(SettingsStore::TakePlayerNotice().has_value());
        EXPECT_TRUE(FileBytes(file) == before) << "the file is byte-identical";
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();

        lift();
        store.Save();
        EXPECT_EQ(store.IsPersistent(), GetParam().contentsRead) << "written back once the disk allows";
    }
    SettingsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("level"), GetParam().contentsRead ? 8 : 7);
    EXPECT_EQ(reopened.GetInt("gold"), GetParam().contentsRead ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(Refusals, SettingsStoreRefused,
                         ::testing::Values(Refusal{"DiskFull",
                                                   [](const fs::path&) {
                                                       auto disk =
                                                           std::make_shared<RefusingDisk>(RefusingDisk::Mode::Full);
                                                       return std::function<void()>([disk] { disk->Lift(); });
                                                   },
                                                   true},
                                           Refusal{"ReadOnly",
                                                   [](const fs::path&) {
                                                       auto disk =
                                                           std::make_shared<RefusingDisk>(RefusingDisk::Mode::ReadOnly);
                                                       return std::function<void()>([disk] { disk->Lift(); });
                                                   },
                                                   true},
                                           Refusal{"LockedByAnotherProgram",
                                                   [](const fs::path& file) {
                                                       auto lock = std::make_shared<HeldLock>(file);
                                                       return std::function<void()>([lock] { lock->Release(); });
                                                   },
                                                   false}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace engine
