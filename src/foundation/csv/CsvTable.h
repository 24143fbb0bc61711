#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/csv/CsvTableCoords.h"

namespace NxaUtils::EasyCSV {

// Lets the indexes be searched with string_view keys without building a std::string.
struct CsvStringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// A grid of cell strings parsed from comma-separated text, with a column-name index (row 0)
// and a row-id index (column 0). Rows may have different lengths.
class CsvTable {
public:
    enum class LineBreak : int32_t { None = 0, CRLF = 1, LF = 2, CR = 3 };

    using Row = std::vector<std::string>;
    using IndexMap = std::unordered_map<std::string, int, CsvStringHash, std::equal_to<>>;

    static constexpr char DEFAULT_SEPARATOR = ',';
    static constexpr char ESCAPE_CHAR = '"';
    static constexpr char CR = 13;
    static constexpr char LF = 10;
    static constexpr std::string_view CRLF = "\r\n";
    static constexpr int DEFAULT_COLUMN_COUNT = 50;
    static constexpr int DEFAULT_ROW_COUNT = 999;

    CsvTable(std::string name, std::string_view data, bool resolveColumnName, bool firstColumnIsID);

    // The separator is shared by every table and only affects parsing.
    static void Init(char separator);
    static char Separator() { return s_Separator; }
    // Empty for LineBreak::None.
    static std::string_view GetLinkBreak(LineBreak lineBreak);

    const std::string& Read(int row, int column) const;
    const std::string& Read(int row, std::string_view columnName) const;
    const std::string& Read(std::string_view id, std::string_view columnName) const;
    const std::string& Read(std::string_view id, int column) const;

    void Write(int row, int column, std::string_view value);
    void Write(int row, std::string_view columnName, std::string_view value);
    void Write(std::string_view id, std::string_view columnName, std::string_view value);
    void Write(std::string_view id, int column, std::string_view value);

    void Append(std::string_view data);
    void InsertData(int row, std::string_view data);
    std::vector<Row> GetDataList(std::string_view data);

    void RemoveValue(int row, int column);
    void RemoveValue(int row, std::string_view columnName);
    void RemoveRow(int row);
    void RemoveColumn(int column);
    void RemoveColumn(std::string_view columnName);

    CsvTableCoords FindValue(std::string_view value, CsvTableCoords start) const;
    CsvTableCoords FindValue(std::string_view value) const;

    int GetRowByID(std::string_view id) const;
    int GetColumnByColumnName(std::string_view columnName) const;
    void ResolveRowID(int row);
    void ResolveColumnName();

    int RowCount() const { return static_cast<int>(m_RawDataList.size()); }
    const std::string& Name() const { return m_Name; }
    const std::vector<Row>& RawDataList() const { return m_RawDataList; }
    std::vector<Row>& RawDataList() { return m_RawDataList; }
    // The line break found in the first parsed text that had one.
    LineBreak DetectedLineBreak() const { return m_LineBreak; }
    // Problems found while parsing (a quote never closed), one line each, without the cell text.
    const std::vector<std::string>& ParseProblems() const { return m_ParseProblems; }

    std::string GetData(LineBreak lineBreak, char separator);

private:
    bool HasCell(int row, int column) const;

    static inline char s_Separator = DEFAULT_SEPARATOR;

    LineBreak m_LineBreak = LineBreak::None;
    std::string m_Name;
    std::vector<Row> m_RawDataList;
    std::string stringBuilder;
    IndexMap columnNameDict;
    IndexMap rowIdDict;
    std::vector<std::string> m_ParseProblems;
    bool m_FirstColumnIsID = false;
    bool m_ResolveColumnName = false;
};

}  // namespace NxaUtils::EasyCSV
