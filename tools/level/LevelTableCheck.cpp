/*
 * Builds a level table from CSV text, gathers what is wrong with it and prints the findings as
 * plain lines. Check creates the table under one fixed name, stops early when the two header rows
 * are unfit, and otherwise runs CheckRow on each data row in order. One QuietEngineLog lives
 * through the whole run, so warnings logged while a row is being read become that row's problems
 * instead of reaching the console. Problems make a row fail; notes are printed but leave it ok.
 */
#include "level/LevelTableCheck.h"

#include <algorithm>

#include "foundation/csv/CsvHelper.h"
#include "level/LevelScriptCheck.h"
#include "level/QuietEngineLog.h"
#include "linkboard/BoardString.h"
#include "play/CSVLevelData.h"

namespace {

using NxaUtils::EasyCSV::CsvHelper;
using NxaUtils::EasyCSV::CSVLevelData;
using NxaUtils::EasyCSV::CsvTable;

// Check creates the table under this name and CheckRow asks for its records by the same name, so
// both must use this constant.
constexpr const char* kTableName = "pairpath-level validate";

struct Column {
    const char* name;
    const char* type;
};
// Row 0 must hold these names and row 1 these types, compared as exact text. The order of the
// columns in the table is free, since each is looked up by name.
constexpr Column kColumns[] = {
    {"id", "int"}, {"level", "int"}, {"pairs", "int"}, {"command", "string"}, {"board", "string"},
};

void CheckHeader(const CsvTable& table, std::vector<std::string>& problems) {
    // With fewer than two rows there is no row 1 to read the types from, so the column tests are
    // skipped.
    if (table.RowCount() < LevelTableCheck::FirstDataRow) {
        problems.push_back("the table needs a row of column names and a row of column types");
        return;
    }
    for (const Column& column : kColumns) {
        const int index = table.GetColumnByColumnName(column.name);
        if (index < 0) {
            problems.push_back(std::string("no column \"") + column.name + "\" in row 0");
            continue;
        }
        const std::string& type = table.Read(1, index);
        if (type != column.type)
            problems.push_back(std::string("column \"") + column.name + "\" has type \"" + type +
                               "\" in row 1, not \"" + column.type + "\"");
    }
}

int HeaderWidth(const CsvTable& table) {
    int width = 0;
    if (table.RowCount() == 0) return 0;
    const CsvTable::Row& names = table.RawDataList()[0];
    // Gaps between names count, empty names at the end do not: "id", "level", "", "board", ""
    // gives 4.
    for (int i = 0; i < static_cast<int>(names.size()); ++i)
        if (!names[static_cast<size_t>(i)].empty()) width = i + 1;
    return width;
}

LevelTableCheck::RowReport CheckRow(const CsvTable& table, int row, int headerWidth, QuietEngineLog& log) {
    LevelTableCheck::RowReport report;
    report.row = row;
    const int expectedId = row - LevelTableCheck::FirstDataRow;

    const CsvTable::Row& cells = table.RawDataList()[static_cast<size_t>(row)];
    // Searching from the back finds the last filled cell, and base() points one past it, so the
    // difference is the number of cells up to and including it. Cells "0", "1", "4", "", "" give
    // 3; a row of empty cells gives 0.
    const int used = static_cast<int>(
        std::find_if(cells.rbegin(), cells.rend(), [](const std::string& c) { return !c.empty(); }).base() -
        cells.begin());
    if (used == 0) {
        // A blank line: the game skips it with an error.
        report.size = "-";
        report.problems.push_back("empty row");
        return report;
    }
    // Cells beyond the last named column usually come from a comma inside a command. With five
    // columns, an unquoted command holding one comma makes six cells, which also pushes the board
    // into the wrong column.
    if (used > headerWidth)
        report.problems.push_back(std::to_string(used) + " cells for " + std::to_string(headerWidth) +
                                  " columns (a command with ',' must be quoted)");

    // Drops whatever was logged before this row, so the lines taken after PaddingData belong to
    // this row alone. The two calls must stay on either side of it.
    log.TakeNew(engine::LogLevel::Info);
    const CSVLevelData data = CsvHelper::PaddingData<CSVLevelData>(kTableName, row);
    for (const std::string& line : log.TakeNew(engine::LogLevel::Warning)) report.problems.push_back(line);
    report.id = data.id;
    report.pairs = data.pairs;

    // The raw cell is read because the record holds an int, which cannot tell an empty cell from a
    // written 0. Otherwise the id must equal the row's place: table row 2 wants id 0, row 5 wants
    // id 3.
    if (table.Read(row, "id").empty()) {
        report.problems.push_back("no id");
    } else if (data.id != expectedId) {
        report.problems.push_back("id " + std::to_string(data.id) + " where the row order gives " +
                                  std::to_string(expectedId));
    }
    if (data.pairs < 0 || data.pairs > LevelTableCheck::MaxPairs)
        report.problems.push_back("pairs " + std::to_string(data.pairs) + " outside 0.." +
                                  std::to_string(LevelTableCheck::MaxPairs));

    report.board = data.board;
    report.script = data.command;
    const auto board = LinkSystem::BoardString::Parse(data.board);
    if (!board.ok()) {
        report.size = "-";
        report.problems.push_back(board.error());
    } else {
        report.size = std::to_string(board.width()) + "x" + std::to_string(board.height());
        report.tiles = board.TileCount();
        if (report.tiles == 0) report.problems.push_back("no tiles");
        if (report.tiles % 2 == 1)
            report.problems.push_back("odd tile count (" + std::to_string(report.tiles) +
                                      "); the last tile in column order would be left empty");
        // Counts the characters after the colon: "2x2:1111" has 8 characters with the colon at 3,
        // so 8 - 3 - 1 = 4, which matches 2 * 2. A different length is only a note, so the row can
        // still pass.
        const size_t cellText = data.board.size() - data.board.find(':') - 1;
        const size_t cellsWanted = static_cast<size_t>(board.width() * board.height());
        if (cellText != cellsWanted)
            report.notes.push_back(std::to_string(cellText) + " cell characters for " + std::to_string(cellsWanted) +
                                   " cells");
    }
    // The loop test needs a grid; a row whose board does not read is tested on a small one.
    const std::string gridText = board.ok() ? data.board : "2x2:1111";
    const auto script =
        LevelScriptCheck::Check(data.command, board.ok() ? board : LinkSystem::BoardString::Parse(gridText), gridText);
    report.scriptLoops = script.loops;
    report.problems.insert(report.problems.end(), script.problems.begin(), script.problems.end());
    report.notes.insert(report.notes.end(), script.notes.begin(), script.notes.end());
    return report;
}

}  // namespace

int LevelTableCheck::Report::Failing() const {
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const RowReport& r) { return !r.ok(); }));
}

LevelTableCheck::Report LevelTableCheck::Check(std::string_view csvText) {
    Report report;
    QuietEngineLog log;
    // Has to come before any CheckRow call, which reads its record from the table made here.
    const CsvTable& table = CsvHelper::Create(kTableName, csvText, true, true);
    CheckHeader(table, report.tableProblems);
    // Rows are not read at all under a bad header, since a missing column would only repeat the
    // same complaint for each of them.
    if (!report.tableProblems.empty()) return report;
    // Comes after the early return, so it is reported without stopping anything; the loop below
    // then simply has no rows.
    if (table.RowCount() == FirstDataRow) report.tableProblems.push_back("no level rows");
    const int width = HeaderWidth(table);
    for (int row = FirstDataRow; row < table.RowCount(); ++row) report.rows.push_back(CheckRow(table, row, width, log));
    for (const std::string& problem : table.ParseProblems()) report.tableProblems.push_back(problem);
    return report;
}

void LevelTableCheck::PrintRow(const RowReport& r, std::ostream& out) {
    out << r.size << " tiles " << r.tiles << " pairs " << r.pairs << ": ";
    if (r.ok()) {
        out << "ok";
    } else {
        for (size_t i = 0; i < r.problems.size(); ++i) out << (i ? "; " : "") << r.problems[i];
    }
    for (const std::string& note : r.notes) out << " (note: " << note << ")";
    out << "\n";
}

void LevelTableCheck::Print(const Report& report, std::ostream& out) {
    for (const std::string& problem : report.tableProblems) out << "table: " << problem << "\n";
    for (const RowReport& r : report.rows) {
        out << "row " << r.row << " id " << r.id << " ";
        PrintRow(r, out);
    }
    const int failing = report.Failing();
    // Failing rows are a subset of all rows, so the unsigned subtraction cannot wrap. Five rows
    // with two failing print "5 rows, 3 ok, 2 failing".
    out << "validate: " << report.rows.size() << " rows, " << report.rows.size() - static_cast<size_t>(failing)
        << " ok, " << failing << " failing";
    if (!report.tableProblems.empty()) out << ", " << report.tableProblems.size() << " table problems";
    out << "\n";
}
