#pragma once

#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A prepared statement that resets itself before each use, so callers only bind and step.
// Values always go in through bound parameters.
class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool Valid() const { return stmt_ != nullptr; }
    // Starts a new use: resets and clears earlier bindings.
    SqliteStatement& Reset();
    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, long long value);
    SqliteStatement& Bind(int index, double value);
    // Returns the sqlite result code of one step (SQLITE_ROW, SQLITE_DONE or an error).
    int Step();

    int ColumnType(int column) const;
    long long ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace engine
