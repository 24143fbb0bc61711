#include "engine/store/SettingsStore.h"

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/WalCheckpointer.h"

namespace engine {

// Prepared once per connection and reused for every call, which saves parsing the SQL each time.
// They must be gone before the connection closes, so Close drops them all with one reset.
struct SettingsStore::Statements {
    SqliteStatement get, set, remove, removeAll, copy;
};

namespace {

// SQLite's own automatic checkpoint size; past four times that (the checkpoint thread cannot
// keep up or did not start) the writer checkpoints itself, so the log stays bounded.
constexpr int kCheckpointPages = 1000;
constexpr int kCheckpointInPlacePages = 4 * kCheckpointPages;

#ifdef __EMSCRIPTEN__
// A browser's files live in this page's memory and go to IndexedDB whole once committed: what
// survives the page is always a committed file, so the rollback journal needs only to undo a
// failed transaction (in memory), and a sync has nothing to wait for. Every file operation is a
// call out to JavaScript: a journal file made and removed on each commit cost more than the write.
constexpr std::string_view kJournalMode = "memory";
constexpr const char* kFilePragmas = "PRAGMA synchronous=OFF";
#else
constexpr std::string_view kJournalMode = "wal";
constexpr const char* kFilePragmas = "PRAGMA synchronous=NORMAL";
#endif

std::function<void(const std::filesystem::path&)> gCommitListener;

// The value column has no declared type, so SQLite converts nothing on the way in: 1.0f stays a
// real and the text "12" stays text. The typed getters depend on this. The primary key on key is
// what makes INSERT OR REPLACE overwrite a row and not add a second one.
constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value)";

// Up to 5 s (by the clock: each sleep overshoots) in steps of 0.1 ms: the checkpoint thread holds
// the write lock for one disk sync at most, and SQLite's own timeout would sleep 1, 2, 5, 10... ms
// past its end.
int WaitBriefly(void*, int tries) {
    thread_local std::chrono::steady_clock::time_point firstTry;
    const auto now = std::chrono::steady_clock::now();
    if (tries == 0) firstTry = now;
    if (now - firstTry >= std::chrono::seconds(5)) return 0;
    std::this_thread::sleep_for(std::chrono::microseconds(100));
    return 1;
}

std::mutex gNoticeMutex;
std::optional<std::string> gPlayerNotice;
std::atomic<bool> gNoticePending{false};

// Local time without colons or spaces, fit for a file name. It is only exact to the second, so
// MoveAside has to handle names that are already taken.
std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Runs a statement that returns one text row (a pragma) and gives that text.
std::optional<std::string> QueryText(sqlite3* db, std::string_view sql) {
    SqliteStatement statement(db, sql);
    if (!statement.Valid() || statement.Step() != SQLITE_ROW) return std::nullopt;
    return statement.ColumnText(0);
}

// Wording for the log lines of WrongType. A null can occur, as the value column is not declared
// NOT NULL.
const char* SqlTypeName(int type) {
    switch (type) {
        case SQLITE_INTEGER: return "an SQL integer";
        case SQLITE_FLOAT: return "an SQL real";
        case SQLITE_TEXT: return "SQL text";
        case SQLITE_BLOB: return "an SQL blob";
        default: return "SQL null";
    }
}

// Shared by every store of the process. Relaxed order is enough, since no other data is published
// through these counters.
std::atomic<long long> gWrites{0};
std::atomic<long long> gWriteNanoseconds{0};

// Appends to the whole name and keeps the extension: settings.db with "-wal" gives
// settings.db-wal, the name SQLite itself uses for the log.
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    return std::filesystem::path(file.string() + std::string(suffix));
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    if (ec) {
        Log::Error("Settings store folder {} cannot be created ({}); settings last only for this run",
                   file_.parent_path().string(), ec.message());
        OpenInMemory();
        return;
    }
    // SQLite takes a 0-byte file for an empty store; say so, or lost progress would leave no trace.
    if (std::filesystem::is_regular_file(file_, ec) && std::filesystem::file_size(file_, ec) == 0 && !ec) {
        Log::Warning("Settings store {} is an empty file (0 bytes); there is no saved data to read", file_.string());
    }
    auto failure = Open(file_);
    if (!failure) return;
    if (!failure->Damage()) {
        HoldInMemory(*failure);
        return;
    }

    const auto movedTo = MoveAside();
    if (!movedTo) {
        Log::Error("Settings store {} cannot be used ({}) nor moved aside; settings last only for this run",
                   file_.string(), failure->message);
        OpenInMemory();
        return;
    }
    Log::Error("Settings store {} was damaged ({}); moved it to {} and started a fresh store", file_.string(),
               failure->message, movedTo->string());
    if (auto again = Open(file_)) {
        Log::Error("A fresh settings store {} cannot be created ({}); settings last only for this run", file_.string(),
                   again->message);
        OpenInMemory();
    }
}

bool SettingsStore::Failure::DiskRefused() const {
    return code == SQLITE_FULL || code == SQLITE_READONLY || code == SQLITE_BUSY || code == SQLITE_LOCKED ||
           code == SQLITE_IOERR || code == SQLITE_CANTOPEN || code == SQLITE_PERM;
}

bool SettingsStore::Failure::Damage() const {
    // A file of another layout can never be used either; everything else is the disk's or another
    // process's doing and passes.
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_FORMAT || code == SQLITE_SCHEMA;
}

void SettingsStore::HoldInMemory(const Failure& why) {
    OpenInMemory();
    heldInMemory_ = true;
    fileRead_ = CopyFileIntoMemory();
    lastTry_ = std::chrono::steady_clock::now();
    std::string notice;
    if (fileRead_) {
        Log::Error(
            "Settings store {} cannot be written ({}); the file is left as it is, the game plays from memory "
            "and writes its changes back once the disk takes them",
            file_.string(), why.message);
        notice = "存储空间暂不可用，进度稍后保存";
    } else {
        Log::Error(
            "Settings store {} cannot be read ({}); the file is left as it is and this run's settings stay in "
            "memory",
            file_.string(), why.message);
        notice = "存档暂时无法读取，本次进度不会保存";
    }
    std::lock_guard lock(gNoticeMutex);
    gPlayerNotice = std::move(notice);
    gNoticePending = true;
}

std::optional<std::string> SettingsStore::TakePlayerNotice() {
    // Asked every frame.
    if (!gNoticePending.load(std::memory_order_relaxed)) return std::nullopt;
    std::lock_guard lock(gNoticeMutex);
    gNoticePending = false;
    return std::exchange(gPlayerNotice, std::nullopt);
}

bool SettingsStore::CopyFileIntoMemory() {
    sqlite3* source = nullptr;
    const std::string name = file_.string();
    // Read-only and without waiting: a lock held by another process has had its 5 s already.
    bool copied = false;
    if (sqlite3_open_v2(name.c_str(), &source, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        if (sqlite3_backup* backup = sqlite3_backup_init(db_, "main", source, "main")) {
            copied = sqlite3_backup_step(backup, -1) == SQLITE_DONE;
            sqlite3_backup_finish(backup);
        }
    }
    sqlite3_close(source);
    // The copy brought the table over; a failed one may have left none.
    if (!copied || sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK ||
        !SqliteStatement(db_, "SELECT key, value FROM settings").Valid()) {
        sqlite3_exec(db_, "DROP TABLE IF EXISTS settings", nullptr, nullptr, nullptr);
        sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
        copied = false;
    }
    return copied;
}

SettingsStore::~SettingsStore() { Close(); }

std::optional<SettingsStore::Failure> SettingsStore::Open(const std::filesystem::path& where) {
    Close();
    const std::string name = where.string();
    if (const int rc = sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        rc != SQLITE_OK) {
        Failure failure{rc & 0xFF, db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory"};
        Close();
        return failure;
    }
    sqlite3_busy_handler(db_, &WaitBriefly, nullptr);
    const bool inMemory = name == ":memory:";
    auto fail = [this](std::string message, int code = 0) -> std::optional<Failure> {
        Failure failure{code != 0 ? code : sqlite3_errcode(db_) & 0xFF, std::move(message)};
        Close();
        return failure;
    };
    // Until the file has passed its checks, SQLite must not delete a write-ahead log it could not
    // use: that log goes aside with a damaged file.
    int persistWal = 1;
    sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persistWal);
    // The integrity check comes first: on a file that is not a database every later step fails too.
    const auto integrity = QueryText(db_, "PRAGMA integrity_check(1)");
    if (!integrity) return fail(sqlite3_errmsg(db_));
    if (*integrity != "ok") return fail("integrity check: " + integrity->substr(0, 200), SQLITE_CORRUPT);
    // A database of some other shape is refused before anything is written to it.
    const auto hasTable = QueryText(db_, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'settings'");
    if (hasTable && !SqliteStatement(db_, "SELECT key, value FROM settings").Valid()) {
        return fail(std::string("unexpected layout: ") + sqlite3_errmsg(db_), SQLITE_SCHEMA);
    }
    bool wal = false;
    if (!inMemory) {
        const auto mode = QueryText(db_, "PRAGMA journal_mode=" + std::string(kJournalMode));
        if (!mode) return fail(sqlite3_errmsg(db_));
        wal = *mode == "wal";
        if (*mode != kJournalMode) {
            Log::Warning("Settings store {} runs in journal mode {} instead of {}", name, *mode, kJournalMode);
        }
        if (sqlite3_exec(db_, kFilePragmas, nullptr, nullptr, nullptr) != SQLITE_OK) {
            return fail(sqlite3_errmsg(db_));
        }
    }
    if (sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK) return fail(sqlite3_errmsg(db_));

    auto statements = std::make_unique<Statements>();
    statements->get = SqliteStatement(db_, "SELECT value FROM settings WHERE key = ?1");
    statements->set = SqliteStatement(db_, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)");
    statements->remove = SqliteStatement(db_, "DELETE FROM settings WHERE key = ?1");
    statements->removeAll = SqliteStatement(db_, "DELETE FROM settings");
    statements->copy = SqliteStatement(
        db_, "INSERT OR REPLACE INTO settings (key, value) SELECT ?2, value FROM settings WHERE key = ?1");
    if (!statements->get.Valid() || !statements->set.Valid() || !statements->remove.Valid() ||
        !statements->removeAll.Valid() || !statements->copy.Valid()) {
        return fail(std::string("unexpected layout: ") + sqlite3_errmsg(db_), SQLITE_SCHEMA);
    }
    persistWal = 0;
    sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persistWal);
    statements_ = std::move(statements);
    persistent_ = !inMemory;
    if (wal) {
        checkpointer_ = std::make_unique<WalCheckpointer>(where);
        // Replaces SQLite's automatic checkpoint, which would sync the disk in a frame.
        sqlite3_wal_hook(db_, &SettingsStore::OnCommit, this);
    }
    return std::nullopt;
}

// SQLite calls this after each commit in WAL mode with the pages now in the log. Below 1000
// nothing happens, from 1000 to 3999 the checkpoint thread is asked, and from 4000 the writer
// copies the pages back itself. For example, 1200 pages give a request and 4000 a checkpoint
// within the write call.
int SettingsStore::OnCommit(void* self, sqlite3* db, const char* name, int logPages) {
    auto* store = static_cast<SettingsStore*>(self);
    if (logPages >= kCheckpointInPlacePages) {
        // Passive mode copies what it can without waiting for readers or other writers.
        sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    } else if (logPages >= kCheckpointPages && store->checkpointer_) {
        store->checkpointer_->Request();
    }
    // Any other code would come back as the error of a write that is already committed.
    return SQLITE_OK;
}

void SettingsStore::OpenInMemory() {
    if (auto failure = Open(":memory:")) Log::Error("In-memory settings store failed: {}", failure->message);
}

void SettingsStore::Close() {
    // Its connection goes first, so the store's own close checkpoints and removes the log.
    checkpointer_.reset();
    // sqlite3_close refuses with SQLITE_BUSY while a prepared statement exists, so the statements
    // go before the connection. Calling Close on a store that is not open does nothing, which lets
    // Open begin with it.
    statements_.reset();
    if (db_ != nullptr) sqlite3_close(db_);
    db_ = nullptr;
    persistent_ = false;
}

// Renames the file within its own folder and gives the new path, or nothing when the rename fails.
// Expects the connection to be closed.
std::optional<std::filesystem::path> SettingsStore::MoveAside() const {
    const std::string stem = file_.string() + ".damaged-" + Timestamp();
    std::filesystem::path target = stem;
    // A second damaged file within the same second gets "-2" after the time, the next "-3", so an
    // earlier one is not overwritten.
    for (int n = 2; std::filesystem::exists(target); ++n) target = stem + "-" + std::to_string(n);
    std::error_code ec;
    std::filesystem::rename(file_, target, ec);
    if (ec) return std::nullopt;
    // The write-ahead log belongs to the damaged file: left in place, SQLite would replay it into
    // the fresh store.
    for (const char* sidecar : {"-wal", "-shm", "-journal"}) {
        // The suffix goes after the new name, so SQLite still finds the log next to the moved file
        // when that is opened for inspection.
        const auto from = WithSuffix(file_, sidecar);
        if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, WithSuffix(target, sidecar), ec);
    }
    return target;
}

// The single read path behind all getters. Gives nothing for an absent key, a failed read or a
// store without connection; only the failed read is logged. A row holding SQL null does give a
// Cell, so its key counts as present.
std::optional<SettingsStore::Cell> SettingsStore::Lookup(std::string_view key) const {
    if (!statements_) return std::nullopt;
    auto& get = statements_->get.Reset().Bind(1, key);
    const int rc = get.Step();
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE) Log::Error("Settings store read of \"{}\" failed: {}", key, sqlite3_errmsg(db_));
        get.Reset();
        return std::nullopt;
    }
    Cell cell;
    cell.type = get.ColumnType(0);
    if (cell.type == SQLITE_INTEGER) cell.integer = get.ColumnInt(0);
    if (cell.type == SQLITE_FLOAT) cell.real = get.ColumnDouble(0);
    if (cell.type == SQLITE_TEXT || cell.type == SQLITE_BLOB) cell.text = get.ColumnText(0);
    // Ends the read transaction, so a long-lived statement never pins the write-ahead log.
    get.Reset();
    return cell;
}

bool SettingsStore::HasKey(std::string_view key) const { return Lookup(key).has_value(); }

// Tests the type without the warning that a getter of the wrong type would log.
bool SettingsStore::HoldsText(std::string_view key) const {
    const auto cell = Lookup(key);
    return cell && (cell->type == SQLITE_TEXT || cell->type == SQLITE_BLOB);
}

void SettingsStore::WrongType(std::string_view key, int found, const char* wanted) const {
    Log::Warning("Settings store key \"{}\" holds {}, not {}; it reads as the default", key, SqlTypeName(found),
                 wanted);
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const auto cell = Lookup(key);
    if (!cell) return defaultValue;
    // No conversion is tried: a stored real 3.0 or text "3" gives the default too.
    if (cell->type != SQLITE_INTEGER) {
        WrongType(key, cell->type, "an integer");
        return defaultValue;
    }
    // SQLite integers have 64 bits. 2147483647 still fits, while 2147483648 gives the default and
    // not a wrapped negative number.
    if (cell->integer >= INT32_MIN && cell->integer <= INT32_MAX) return static_cast<int>(cell->integer);
    Log::Warning("Settings store key \"{}\" holds {}, beyond a 32-bit int; it reads as the default", key,
                 cell->integer);
    return defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto cell = Lookup(key);
    if (!cell) return defaultValue;
    if (cell->type != SQLITE_FLOAT) {
        WrongType(key, cell->type, "a real");
        return defaultValue;
    }
    // SetFloat widened the float to a double, which is exact, so narrowing gives back the same
    // float.
    return static_cast<float>(cell->real);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto cell = Lookup(key);
    if (!cell) return std::string(defaultValue);
    // A blob holds bytes that may well be the text; it is read as such, with a warning.
    if (cell->type == SQLITE_BLOB) {
        Log::Warning("Settings store key \"{}\" holds an SQL blob, not text; its bytes are read as the text", key);
        return std::move(cell->text);
    }
    if (cell->type != SQLITE_TEXT) {
        WrongType(key, cell->type, "text");
        return std::string(defaultValue);
    }
    return std::move(cell->text);
}

bool SettingsStore::CopyKey(std::string_view from, std::string_view to) {
    if (!statements_ || !HasKey(from)) return false;
    return Change(to, "copy",
                  [&](Statements& s) -> SqliteStatement& { return s.copy.Reset().Bind(1, from).Bind(2, to); });
}

int SettingsStore::Write(SqliteStatement& statement) {
    const auto began = std::chrono::steady_clock::now();
    const int rc = statement.Step();
    statement.Reset();  // releases the statement's read of the table
    gWrites.fetch_add(1, std::memory_order_relaxed);
    gWriteNanoseconds.fetch_add(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - began).count(),
        std::memory_order_relaxed);
    return rc;
}

template <class Bind>
bool SettingsStore::Change(std::string_view key, const char* what, Bind bind) {
    if (!statements_) return false;
    int rc = Write(bind(*statements_));
    if (rc != SQLITE_DONE && persistent_ && Failure{rc & 0xFF, ""}.DiskRefused()) {
        // The disk stopped taking writes during the run: the rest of it plays from memory.
        HoldInMemory(Failure{rc & 0xFF, sqlite3_errmsg(db_)});
        if (!statements_) return false;
        rc = Write(bind(*statements_));
    }
    if (rc != SQLITE_DONE) {
        Log::Error("Settings store {} of \"{}\" failed: {}", what, key, sqlite3_errmsg(db_));
        return false;
    }
    if (persistent_ && !heldInMemory_ && gCommitListener) gCommitListener(file_);
    if (heldInMemory_) {
        if (key == "*") {
            changedAll_ = true;
            changed_.clear();
        } else {
            changed_.emplace(key);
        }
        RetryDisk(false);
    }
    return true;
}

bool SettingsStore::SetInt(std::string_view key, int value) {
    return Change(key, "write", [&](Statements& s) -> SqliteStatement& {
        return s.set.Reset().Bind(1, key).Bind(2, static_cast<long long>(value));
    });
}

bool SettingsStore::SetFloat(std::string_view key, float value) {
    return Change(key, "write", [&](Statements& s) -> SqliteStatement& {
        return s.set.Reset().Bind(1, key).Bind(2, static_cast<double>(value));
    });
}

bool SettingsStore::SetString(std::string_view key, std::string_view value) {
    return Change(key, "write",
                  [&](Statements& s) -> SqliteStatement& { return s.set.Reset().Bind(1, key).Bind(2, value); });
}

bool SettingsStore::DeleteKey(std::string_view key) {
    return Change(key, "delete", [&](Statements& s) -> SqliteStatement& { return s.remove.Reset().Bind(1, key); });
}

bool SettingsStore::DeleteAll() {
    return Change("*", "delete", [&](Statements& s) -> SqliteStatement& { return s.removeAll.Reset(); });
}

void SettingsStore::Save() {
    if (heldInMemory_) RetryDisk(true);
}

void SettingsStore::RetryDisk(bool now) {
    const auto time = std::chrono::steady_clock::now();
    if (!fileRead_ || (!now && time - lastTry_ < std::chrono::duration<double>(kRetrySeconds))) return;
    lastTry_ = time;
    if (!WriteBack()) return;
    const size_t written = changedAll_ ? 1 : changed_.size();
    // The file now holds all the memory copy did.
    if (auto failure = Open(file_)) {
        HoldInMemory(*failure);
        return;
    }
    heldInMemory_ = false;
    changed_.clear();
    changedAll_ = false;
    Log::Info("Settings store {} takes writes again; {} change(s) made meanwhile written back", file_.string(),
              written);
}

bool SettingsStore::WriteBack() {
    sqlite3* file = nullptr;
    const std::string name = file_.string();
    bool done = false;
    // No waiting: a lock still held means another try later, not a stalled frame.
    if (sqlite3_open_v2(name.c_str(), &file, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_exec(file, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
        bool ok = true;
        // Its statements end before the connection closes.
        SqliteStatement set(file, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)");
        SqliteStatement remove(file, "DELETE FROM settings WHERE key = ?1");
        ok = set.Valid() && remove.Valid();
        if (ok && changedAll_) ok = sqlite3_exec(file, "DELETE FROM settings", nullptr, nullptr, nullptr) == SQLITE_OK;
        auto put = [&](const std::string& key, const Cell& cell) {
            auto& s = set.Reset().Bind(1, key);
            if (cell.type == SQLITE_INTEGER) s.Bind(2, cell.integer);
            if (cell.type == SQLITE_FLOAT) s.Bind(2, cell.real);
            if (cell.type == SQLITE_TEXT || cell.type == SQLITE_BLOB) s.Bind(2, cell.text);
            return s.Step() == SQLITE_DONE;
        };
        if (ok && changedAll_) {
            SqliteStatement all(db_, "SELECT key FROM settings");
            std::vector<std::string> keys;
            while (all.Valid() && all.Step() == SQLITE_ROW) keys.push_back(all.ColumnText(0));
            for (const auto& key : keys)
                if (ok)
                    if (const auto cell = Lookup(key)) ok = put(key, *cell);
        }
        for (const auto& key : changed_) {
            if (!ok) break;
            const auto cell = Lookup(key);
            ok = cell ? put(key, *cell) : remove.Reset().Bind(1, key).Step() == SQLITE_DONE;
        }
        set = SqliteStatement();
        remove = SqliteStatement();
        done = ok && sqlite3_exec(file, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!done) sqlite3_exec(file, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_close(file);
    return done;
}

void SettingsStore::SetCommitListener(std::function<void(const std::filesystem::path&)> listener) {
    gCommitListener = std::move(listener);
}

SettingsStore::WriteTotals SettingsStore::Totals() {
    // Nanoseconds to milliseconds: 2500000 become 2.5. The two loads are separate, so a write
    // finishing between them may show in one number only.
    return {gWrites.load(std::memory_order_relaxed),
            static_cast<double>(gWriteNanoseconds.load(std::memory_order_relaxed)) / 1e6};
}

namespace {
std::mutex gSharedMutex;
std::unique_ptr<SettingsStore> gShared;
}  // namespace

// The data folder is looked up only when a store is created; a later change has no effect until
// ResetShared. The mutex covers the creation and the pointer, not the use of the returned store.
SettingsStore& SettingsStore::Shared() {
    std::lock_guard lock(gSharedMutex);
    if (!gShared) {
        gShared = std::make_unique<SettingsStore>(DataFolder::Path() / kFileName);
        Log::Info("Settings store: {}", gShared->FilePath().string());
    }
    return *gShared;
}

// Destroys the store, so references obtained from Shared before this call must not be used
// afterwards.
void SettingsStore::ResetShared() {
    std::lock_guard lock(gSharedMutex);
    gShared.reset();
}

}  // namespace engine
