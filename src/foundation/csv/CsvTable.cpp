/*
 * Parses separator-delimited text into rows of strings, edits them by position, column name or row
 * id, and writes them back as text. Construction and later additions take one path: Append calls
 * InsertData, GetDataList parses the text, the rows are moved into the table and their ids are
 * indexed. The name and id overloads turn their key into a number through the indexes and hand
 * over to the integer versions, where -1 stands for an unknown key. Parsing and GetData share
 * stringBuilder as scratch space, so each clears it before use.
 */
#include "foundation/csv/CsvTable.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"

namespace NxaUtils::EasyCSV {

namespace {

// Read returns a reference, so a miss needs a string that outlives the call.
const std::string kEmpty;

const std::map<CsvTable::LineBreak, std::string_view>& lineBreakDict() {
    static const std::map<CsvTable::LineBreak, std::string_view> dict{
        {CsvTable::LineBreak::CRLF, "\r\n"},
        {CsvTable::LineBreak::LF, "\n"},
        {CsvTable::LineBreak::CR, "\r"},
    };
    return dict;
}

}  // namespace

CsvTable::CsvTable(std::string name, std::string_view data, bool resolveColumnName, bool firstColumnIsID)
    : m_Name(std::move(name)), m_FirstColumnIsID(firstColumnIsID), m_ResolveColumnName(resolveColumnName) {
    m_RawDataList.reserve(DEFAULT_ROW_COUNT);
    stringBuilder.reserve(DEFAULT_COLUMN_COUNT * DEFAULT_ROW_COUNT);
    columnNameDict.reserve(DEFAULT_COLUMN_COUNT);
    rowIdDict.reserve(DEFAULT_ROW_COUNT);
    // The rows must be in place first, because ResolveColumnName takes the names from row 0.
    Append(data);
    ResolveColumnName();
}

// Tables already parsed keep their cells; only later parsing uses the new separator.
void CsvTable::Init(char separator) { s_Separator = separator; }

std::string_view CsvTable::GetLinkBreak(LineBreak lineBreak) {
    auto it = lineBreakDict().find(lineBreak);
    return it == lineBreakDict().end() ? std::string_view{} : it->second;
}

bool CsvTable::HasCell(int row, int column) const {
    // The row bounds are tested before the row is indexed, and the column is checked against that
    // row's own length because rows can differ.
    return row >= 0 && row < RowCount() && column >= 0 && column < static_cast<int>(m_RawDataList[row].size());
}

const std::string& CsvTable::Read(int row, int column) const {
    return HasCell(row, column) ? m_RawDataList[row][column] : kEmpty;
}

const std::string& CsvTable::Read(int row, std::string_view columnName) const {
    if (columnName.empty() || row < 0 || row >= RowCount()) return kEmpty;
    // An unknown name gives column -1, which HasCell rejects, so the caller gets the empty string.
    return Read(row, GetColumnByColumnName(columnName));
}

const std::string& CsvTable::Read(std::string_view id, std::string_view columnName) const {
    return Read(GetRowByID(id), columnName);
}

const std::string& CsvTable::Read(std::string_view id, int column) const { return Read(GetRowByID(id), column); }

// Negative positions are ignored, which is also how writes to an unknown id end. An empty value
// only clears an existing cell and never grows the table. With 3 rows, Write(5, 2, "x") adds rows
// 3, 4 and 5 and gives row 5 three cells, while rows 3 and 4 stay without cells.
void CsvTable::Write(int row, int column, std::string_view value) {
    if (row < 0 || column < 0) return;
    if (value.empty()) {
        if (HasCell(row, column)) m_RawDataList[row][column].clear();
    } else {
        while (RowCount() <= row) {
            m_RawDataList.emplace_back().reserve(DEFAULT_COLUMN_COUNT);
        }
        Row& cells = m_RawDataList[row];
        if (static_cast<int>(cells.size()) <= column) cells.resize(column + 1);
        cells[column].assign(value);
    }
    // The write may have filled column 0, so the row's id is entered in the index.
    ResolveRowID(row);
}

void CsvTable::Write(int row, std::string_view columnName, std::string_view value) {
    int column = GetColumnByColumnName(columnName);
    // An unknown name drops the write; no column is created for it.
    if (column >= 0) Write(row, column, value);
}

void CsvTable::Write(std::string_view id, std::string_view columnName, std::string_view value) {
    Write(GetRowByID(id), columnName, value);
}

void CsvTable::Write(std::string_view id, int column, std::string_view value) { Write(GetRowByID(id), column, value); }

void CsvTable::Append(std::string_view data) { InsertData(RowCount(), data); }

void CsvTable::InsertData(int row, std::string_view data) {
    if (data.empty()) return;
    std::vector<Row> rows = GetDataList(data);
    // A negative row inserts at the front, and one past the end appends.
    int at = std::clamp(row, 0, RowCount());
    int count = static_cast<int>(rows.size());
    m_RawDataList.insert(m_RawDataList.begin() + at, std::make_move_iterator(rows.begin()),
                         std::make_move_iterator(rows.end()));
    for (int i = at; i < at + count; ++i) ResolveRowID(i);
}

// Returns the parsed rows without adding them to the table, but does update the detected line
// break and the problem list. The parity of `quotes` is the parser state: odd means inside a
// quoted section, even means outside. For "a""b" the count goes 1, 2, 3, 4; the third quote
// arrives at an even count above zero and is kept, giving a"b.
std::vector<CsvTable::Row> CsvTable::GetDataList(std::string_view data) {
    std::vector<Row> result;
    if (data.empty()) return result;

    // Detection stops after the first text that has a line break. CRLF is tested first because
    // such text also contains CR and LF. The result serves GetData; the loop below accepts all
    // three forms, even mixed.
    if (m_LineBreak == LineBreak::None) {
        if (data.find(CRLF) != std::string_view::npos) {
            m_LineBreak = LineBreak::CRLF;
        } else if (data.find(CR) != std::string_view::npos) {
            m_LineBreak = LineBreak::CR;
        } else if (data.find(LF) != std::string_view::npos) {
            m_LineBreak = LineBreak::LF;
        }
    }

    stringBuilder.clear();
    Row row;
    int quotes = 0;    // quote characters seen in the current cell
    int line = 1;      // line of the text being read
    int cellLine = 1;  // line on which the current cell began
    auto endCell = [&] {
        row.push_back(stringBuilder);
        stringBuilder.clear();
        quotes = 0;
    };
    const size_t n = data.size();
    for (size_t i = 0; i < n; ++i) {
        char c = data[i];
        // Follows the current line until the cell gets its first character or quote, then stays
        // there for the warning.
        if (stringBuilder.empty() && quotes == 0) cellLine = line;
        if (c == LF || c == CR) {
            // The CR of a CRLF pair is not counted here, so the pair counts once: in quoted text
            // its LF adds the line on the next pass, elsewhere the branch that skips the LF does.
            if (!(c == CR && i + 1 < n && data[i + 1] == LF)) ++line;
        }
        if (c == ESCAPE_CHAR) {
            // The opening and closing quotes are dropped; a quote after a closed section is text.
            if (quotes > 0 && quotes % 2 == 0) stringBuilder.push_back(c);
            ++quotes;
        } else if (quotes % 2 == 1) {
            // Separators and line breaks inside quotes are ordinary text.
            stringBuilder.push_back(c);
        } else if (c == s_Separator) {
            endCell();
        } else if (c == LF || c == CR) {
            if (c == CR && i + 1 < n && data[i + 1] == LF) {
                ++i;
                ++line;
            }
            endCell();
            result.push_back(std::move(row));
            row = Row{};
        } else {
            stringBuilder.push_back(c);
        }
    }
    if (quotes % 2 == 1) {
        // The rest of the text went into one cell; say where it began so the author can find it.
        m_ParseProblems.push_back("quote opened on line " + std::to_string(cellLine) + " is never closed");
        engine::Log::Warning("Csv table \"{}\": {}", m_Name, m_ParseProblems.back());
    }
    // A last row without a final line break is kept even when its last cell is empty ("x,y,");
    // only a text ending in a line break has no pending row.
    if (!stringBuilder.empty() || !row.empty() || quotes > 0) {
        endCell();
        result.push_back(std::move(row));
    }
    stringBuilder.clear();
    return result;
}

// Later cells of this row move one column left while other rows stay put. Writing an empty value
// clears a cell without that shift.
void CsvTable::RemoveValue(int row, int column) {
    if (!HasCell(row, column)) return;
    Row& cells = m_RawDataList[row];
    cells.erase(cells.begin() + column);
}

void CsvTable::RemoveValue(int row, std::string_view columnName) {
    RemoveValue(row, GetColumnByColumnName(columnName));
}

void CsvTable::RemoveRow(int row) {
    if (row < 0 || row >= RowCount()) return;
    m_RawDataList.erase(m_RawDataList.begin() + row);
}

void CsvTable::RemoveColumn(int column) {
    if (column < 0) return;
    for (Row& cells : m_RawDataList) {
        if (column < static_cast<int>(cells.size())) cells.erase(cells.begin() + column);
    }
}

void CsvTable::RemoveColumn(std::string_view columnName) {
    int column = GetColumnByColumnName(columnName);
    if (column < 0) return;
    RemoveColumn(column);
    // The name was found above, so find cannot return end here. It accepts a string_view, which
    // erase by key does not before C++23.
    columnNameDict.erase(columnNameDict.find(columnName));
}

// Searches in reading order, including the start cell; the start column applies to the first row
// only. From (1, 2) it scans row 1 from column 2, then row 2 from column 0. To continue after a
// hit, pass its column plus one.
CsvTableCoords CsvTable::FindValue(std::string_view value, CsvTableCoords start) const {
    int row = std::clamp(start.row, 0, RowCount());
    int column = std::max(start.column, 0);
    for (; row < RowCount(); ++row, column = 0) {
        const Row& cells = m_RawDataList[row];
        for (int c = column; c < static_cast<int>(cells.size()); ++c) {
            if (cells[c] == value) return {row, c};
        }
    }
    return {};
}

CsvTableCoords CsvTable::FindValue(std::string_view value) const { return FindValue(value, {0, 0}); }

int CsvTable::GetRowByID(std::string_view id) const {
    // ResolveRowID fills the index regardless of this flag; the flag decides whether ids are
    // answered.
    if (!m_FirstColumnIsID) return -1;
    auto it = rowIdDict.find(id);
    return it == rowIdDict.end() ? -1 : it->second;
}

int CsvTable::GetColumnByColumnName(std::string_view columnName) const {
    if (columnName.empty()) return -1;
    auto it = columnNameDict.find(columnName);
    return it == columnNameDict.end() ? -1 : it->second;
}

// Rows with an empty first cell get no id. When an id occurs twice, the row resolved last wins.
void CsvTable::ResolveRowID(int row) {
    if (row < 0 || row >= RowCount()) return;
    const Row& cells = m_RawDataList[row];
    if (cells.empty() || cells[0].empty()) return;
    rowIdDict.insert_or_assign(cells[0], row);
}

// The name row stays in the table as row 0. For a repeated name the rightmost column wins:
// "id,name,name" maps name to 2.
void CsvTable::ResolveColumnName() {
    if (!m_ResolveColumnName || m_RawDataList.empty()) return;
    const Row& names = m_RawDataList[0];
    for (int c = 0; c < static_cast<int>(names.size()); ++c) {
        if (!names[c].empty()) columnNameDict.insert_or_assign(names[c], c);
    }
}

std::string CsvTable::GetData(LineBreak lineBreak, char separator) {
    stringBuilder.clear();
    // The caller's choice comes first, then the detected line break, then CRLF.
    if (lineBreak == LineBreak::None) lineBreak = m_LineBreak;
    if (lineBreak == LineBreak::None) lineBreak = LineBreak::CRLF;
    std::string_view newline = GetLinkBreak(lineBreak);

    size_t width = 0;
    // Shorter rows are padded to the widest one: rows of 3 cells and 1 cell come out as "a,b,c"
    // and "d,,".
    for (const Row& cells : m_RawDataList) width = std::max(width, cells.size());

    // Uses the separator passed in, which may differ from the parsing one. The array has no
    // terminator, so its length is given explicitly.
    const char specials[] = {separator, CR, LF, ESCAPE_CHAR};
    const std::string_view needsQuotes(specials, sizeof specials);
    for (const Row& cells : m_RawDataList) {
        for (size_t c = 0; c < width; ++c) {
            if (c < cells.size() && !cells[c].empty()) {
                const std::string& cell = cells[c];
                bool quote = cell.find_first_of(needsQuotes) != std::string::npos;
                if (quote) stringBuilder.push_back(ESCAPE_CHAR);
                for (char ch : cell) {
                    // Quotes in the text are doubled, so a"b is written as "a""b" and parses back
                    // unchanged.
                    if (ch == ESCAPE_CHAR) stringBuilder.push_back(ESCAPE_CHAR);
                    stringBuilder.push_back(ch);
                }
                if (quote) stringBuilder.push_back(ESCAPE_CHAR);
            }
            stringBuilder.push_back(separator);
        }
        // Drops the separator after the last cell. With width 0 none was written, so there is
        // nothing to remove.
        if (width > 0) stringBuilder.pop_back();
        stringBuilder.append(newline);
    }
    return stringBuilder;
}

}  // namespace NxaUtils::EasyCSV
