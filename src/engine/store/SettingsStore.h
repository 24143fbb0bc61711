#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/store/SqliteStatement.h"

struct sqlite3;

namespace engine {

class WalCheckpointer;

// The key-value settings store. Each Set/Delete is its own SQLite transaction in WAL mode with
// synchronous=NORMAL: when the call returns the value is in the log, handed to the OS, so it
// survives a crash or kill of the process; an OS crash or power cut may lose the last writes but
// leaves every key with either its old or its new value. No write waits for the disk (a frame
// may hold several); the log goes back into the file on a thread of its own.
// Getters are typed: a key holding another type reads as the default, with a warning (a blob read
// as text gives its bytes). A file SQLite finds damaged (not a database, corrupt, a failed integrity
// check) is moved aside (kept for inspection) and replaced by a fresh store. A file the disk
// refuses (full, read-only, locked by another process) is left untouched: the store plays from a
// copy in memory and writes the changes back once the disk takes them (retried at most every
// kRetrySeconds on a write, and on Save()). If nothing else works the store lives in memory for
// this run, so the game still starts.
class SettingsStore {
public:
    static constexpr const char* kFileName = "settings.db";

    explicit SettingsStore(std::filesystem::path file);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    bool HasKey(std::string_view key) const;
    // The key holds text (or a blob, which reads as text).
    bool HoldsText(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    // Each returns false (and logs) when the write was refused; held in memory, true.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    // Copies the value under `from`, whatever its type, to `to`. False when `from` is absent.
    bool CopyKey(std::string_view from, std::string_view to);
    bool DeleteAll();
    // Every write is already in the log; while the store is held in memory, tries the disk again.
    void Save();
    // Seconds between two tries of the disk while held in memory.
    static constexpr double kRetrySeconds = 2.0;

    const std::filesystem::path& FilePath() const { return file_; }
    // False while running on the in-memory fallback.
    bool IsPersistent() const { return persistent_; }
    // True while the file is kept untouched and the changes wait in memory to be written back.
    bool IsHeldInMemory() const { return heldInMemory_; }

    // The player's text for a store that has just fallen back to memory, once per fallback.
    static std::optional<std::string> TakePlayerNotice();

    // Called after each committed write of a store on disk, with its file: the browser saves the
    // file to IndexedDB there. One listener for the process; an empty one removes it.
    static void SetCommitListener(std::function<void(const std::filesystem::path&)> listener);

    // Writes done by every store of the process and the wall time they took, for frame statistics.
    struct WriteTotals {
        long long count = 0;
        double ms = 0;
    };
    static WriteTotals Totals();

    // The process-wide store in DataFolder::Path(), opened on first use.
    static SettingsStore& Shared();
    // Closes the shared store; the next Shared() reopens it (after a data-folder change).
    static void ResetShared();

private:
    struct Statements;

    struct Failure {
        int code = 0;  // SQLite's primary result code
        std::string message;
        bool Damage() const;
        bool DiskRefused() const;
    };
    std::optional<Failure> Open(const std::filesystem::path& where);
    void OpenInMemory();
    void Close();
    std::optional<std::filesystem::path> MoveAside() const;
    // Plays on from a copy in memory of what the file holds (if it can be read), file untouched.
    void HoldInMemory(const Failure& why);
    bool CopyFileIntoMemory();
    // Writes the changes held in memory to the file; true when they all went in.
    bool WriteBack();
    void RetryDisk(bool now);
    template <class Bind>
    bool Change(std::string_view key, const char* what, Bind bind);
    int Write(SqliteStatement& statement);
    struct Cell {
        int type = 0;
        long long integer = 0;
        double real = 0.0;
        std::string text;
    };
    std::optional<Cell> Lookup(std::string_view key) const;
    void WrongType(std::string_view key, int found, const char* wanted) const;
    static int OnCommit(void* self, sqlite3* db, const char* name, int logPages);

    std::filesystem::path file_;
    bool persistent_ = false;
    bool heldInMemory_ = false;
    bool fileRead_ = false;          // the memory copy started from the file's contents
    std::set<std::string> changed_;  // keys written while held in memory
    bool changedAll_ = false;        // DeleteAll while held in memory
    std::chrono::steady_clock::time_point lastTry_{};
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statements> statements_;
    std::unique_ptr<WalCheckpointer> checkpointer_;
};

}  // namespace engine
