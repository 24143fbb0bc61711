#include "engine/store/WalCheckpointer.h"

#include <sqlite3.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

int UserVersion(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    int version = 0;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        version = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return version;
}

}  // namespace

WalCheckpointer::WalCheckpointer(std::filesystem::path file) : file_(std::move(file)), thread_([this] { Run(); }) {}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void WalCheckpointer::Request() {
    {
        std::lock_guard lock(mutex_);
        requested_ = true;
    }
    wake_.notify_one();
}

void WalCheckpointer::Run() {
    sqlite3* db = nullptr;
    bool failed = false;  // logged once; the writer's own fallback keeps the log bounded
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return requested_ || stopping_; });
        // The last connection to close checkpoints anyway.
        if (stopping_) break;
        requested_ = false;
        lock.unlock();
        if (!db && !failed) {
            const std::string name = file_.string();
            if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
                Log::Warning("Settings store checkpoints of {} run in the game's frames: {}", name,
                             db != nullptr ? sqlite3_errmsg(db) : "out of memory");
                sqlite3_close(db);
                db = nullptr;
                failed = true;
            } else {
                sqlite3_busy_timeout(db, 1000);
                // Its one write (the restart below) then holds the write lock for the header's sync only.
                sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
                // A connection finds the log on its first read; a checkpoint before that copies nothing.
                sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
            }
        }
        if (db) {
            int logFrames = 0, copied = 0;
            const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copied);
            if (rc != SQLITE_OK && rc != SQLITE_BUSY)
                Log::Warning("Settings store checkpoint of {} failed: {}", file_.string(), sqlite3_errmsg(db));
            // The first commit into a log copied back starts it over and syncs its header. Made
            // here, that sync is this thread's and not the next frame's; the value written back is
            // the one there. Busy (the game writes just now) leaves the restart to that write.
            if (rc == SQLITE_OK && logFrames > 0 && copied == logFrames) {
                const std::string restart = "PRAGMA user_version = " + std::to_string(UserVersion(db));
                sqlite3_exec(db, restart.c_str(), nullptr, nullptr, nullptr);
            }
        }
        lock.lock();
    }
    lock.unlock();
    if (db) sqlite3_close(db);
}

}  // namespace engine
