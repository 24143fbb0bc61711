#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Reads a level table with the game's CSV reader and level record and says, row by row, what
// would keep a row from playing as its authors meant.
class LevelTableCheck {
public:
    static constexpr int MaxPairs = 28;
    // Data start after the column names and the column types.
    static constexpr int FirstDataRow = 2;

    struct RowReport {
        int row = 0;  // table row, 2 for the first level
        int id = 0;
        std::string size;  // "WxH", or "-" when the board string does not read
        int tiles = 0;
        int pairs = 0;
        std::string board, script;  // as the row holds them
        std::vector<std::string> problems;
        std::vector<std::string> notes;
        bool scriptLoops = false;  // one of the problems: the script comes back within a step
        bool ok() const { return problems.empty(); }
    };
    struct Report {
        std::vector<std::string> tableProblems;
        std::vector<RowReport> rows;
        int Failing() const;
        bool ok() const { return tableProblems.empty() && Failing() == 0; }
    };

    static Report Check(std::string_view csvText);
    // One line per table problem, one per row ("row 2 id 0 2x2 tiles 4 pairs 2: ok"), then
    // "validate: N rows, K ok, F failing".
    static void Print(const Report& report, std::ostream& out);
    // "2x2 tiles 4 pairs 2: ok", or the problems, then the notes; one line.
    static void PrintRow(const RowReport& row, std::ostream& out);
};
