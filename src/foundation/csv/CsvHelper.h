/*
 * Reads typed records out of registered tables and writes lists of them back as table text. Create
 * must register a table before it can be read; PaddingData then fills a record from one row
 * through each field's assign function, and the list and dictionary conversions repeat that row by
 * row. For writing, SelectFields picks the columns and AppendValues writes a record under them. An
 * unknown table name gives default or empty results. The registry and the write buffer are
 * process-wide and have no lock, so callers must not use them from several threads at once.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/csv/CsvField.h"
#include "foundation/csv/CsvTable.h"

namespace NxaUtils::EasyCSV {

// The process-wide registry of parsed tables, and typed records read from and written to
// table text. Record types declare their fields through CsvFields() (see CsvRecord).
class CsvHelper {
public:
    using FieldFilter = std::vector<std::string>;

    // Hands the separator to CsvTable and drops the write buffer; registered tables stay.
    static void Init(char separator);
    // Parses `data`, replacing any table already registered under `csvName`.
    static CsvTable& Create(const std::string& csvName, std::string_view data, bool resolveColumnName,
                            bool firstColumnIsID);
    // Null when no table has that name.
    static CsvTable* Get(std::string_view csvName);
    static void Clear();

    template <CsvRecord T>
    static T PaddingData(std::string_view csvName, int row);
    template <CsvRecord T>
    static T PaddingData(std::string_view csvName, std::string_view id);

    // Negative start rows start at row 0.
    template <CsvRecord T>
    static std::vector<T> ConvertToList(std::string_view csvName, int startRow);
    // Throws std::invalid_argument when two rows share the text of column 0.
    template <CsvRecord T>
    static std::unordered_map<std::string, T> ConvertToDictionary(std::string_view csvName, int startRow);

    // filterString names the fields to leave out, not those to keep. An empty list gives an empty
    // string, without header lines.
    template <CsvRecord T>
    static std::string ConvertToCsvString(const std::vector<T>& listData, std::string_view split,
                                          const FieldFilter& filterString = {});
    template <CsvRecord T>
    static std::string ConvertToCsvStringLineFields(const T& record, std::string_view split,
                                                    const FieldFilter& filterString = {});
    template <CsvRecord T>
    static std::string ConvertToCsvStringLineValue(const T& record, std::string_view split,
                                                   const FieldFilter& filterString = {});

    template <CsvRecord T>
    static bool IsCsvStringValid(std::string_view csvData, std::string& ErrorReason);

    // One cell as the table writer writes it: quoted when it holds the separator, a quote or a line
    // break, so that the reader gets the same text back.
    static void AppendQuoted(std::string_view value, std::string_view split, std::string& out);

private:
    // Points into the vector behind T::CsvFields(), which therefore has to outlive the list.
    template <class T>
    using FieldList = std::vector<const CsvField<T>*>;

    template <CsvRecord T>
    static FieldList<T> SelectFields(const T& record, const FieldFilter& filterString);
    template <CsvRecord T>
    static void AppendValues(const T& record, const FieldList<T>& fields, std::string_view split, std::string& out);

    static void LogPaddingError(std::string_view fieldName, std::string_view description);
    static bool IsWritable(CsvFieldKind kind) { return kind != CsvFieldKind::Other; }
    static std::string& SharedBuffer();
};

template <CsvRecord T>
T CsvHelper::PaddingData(std::string_view csvName, int row) {
    T record{};
    const CsvTable* table = Get(csvName);
    // A missing table or a row outside 0 .. RowCount() - 1 gives a default record, which looks the
    // same as a row of empty cells.
    if (row < 0 || table == nullptr || row >= table->RowCount()) return record;
    std::string error;
    for (const CsvField<T>& field : T::CsvFields()) {
        const std::string& cell = table->Read(row, field.name);
        // An empty cell keeps the default from T's initialisers and leaves an optional string
        // unset; converting it would fail for a number and log an error.
        if (cell.empty()) continue;
        // A bad cell costs only its own field: the field keeps its default and the rest of the row
        // is still read.
        if (!field.assign(record, cell, error)) LogPaddingError(field.name, error);
    }
    return record;
}

template <CsvRecord T>
T CsvHelper::PaddingData(std::string_view csvName, std::string_view id) {
    const CsvTable* table = Get(csvName);
    if (table == nullptr) return T{};
    // The row overload checks the bounds, so the looked-up row can be passed on as it is.
    return PaddingData<T>(csvName, table->GetRowByID(id));
}

template <CsvRecord T>
std::vector<T> CsvHelper::ConvertToList(std::string_view csvName, int startRow) {
    std::vector<T> list;
    const CsvTable* table = Get(csvName);
    if (table == nullptr) return list;
    for (int row = std::max(startRow, 0); row < table->RowCount(); ++row) {
        list.push_back(PaddingData<T>(csvName, row));
    }
    return list;
}

template <CsvRecord T>
std::unordered_map<std::string, T> CsvHelper::ConvertToDictionary(std::string_view csvName, int startRow) {
    std::unordered_map<std::string, T> dict;
    const CsvTable* table = Get(csvName);
    if (table == nullptr) return dict;
    for (int row = std::max(startRow, 0); row < table->RowCount(); ++row) {
        const std::string& key = table->Read(row, 0);
        // emplace alone would quietly keep the first row of a repeated key, so the duplicate is
        // looked for first.
        if (dict.contains(key)) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
        }
        dict.emplace(key, PaddingData<T>(csvName, row));
    }
    return dict;
}

template <CsvRecord T>
CsvHelper::FieldList<T> CsvHelper::SelectFields(const T& record, const FieldFilter& filterString) {
    FieldList<T> fields;
    for (const CsvField<T>& field : T::CsvFields()) {
        if (!IsWritable(field.kind)) continue;
        if (std::find(filterString.begin(), filterString.end(), field.name) != filterString.end()) continue;
        // An unset optional string drops its whole column, so the selection depends on the record
        // passed in and not only on T.
        if (!field.text(record)) continue;
        fields.push_back(&field);
    }
    return fields;
}

// An absent value still gets its separator, which keeps later values in their columns: with "," as
// split, three fields whose middle one is unset give "a,,c".
template <CsvRecord T>
void CsvHelper::AppendValues(const T& record, const FieldList<T>& fields, std::string_view split, std::string& out) {
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out.append(split);
        if (auto text = fields[i]->text(record)) AppendQuoted(*text, split, out);
    }
}

// Both lines come from one selection, so types stand under their names: an int field id and a
// string field title give "id,title" and then "int,string". There is no break after the second
// line; ConvertToCsvString puts one before each row.
template <CsvRecord T>
std::string CsvHelper::ConvertToCsvStringLineFields(const T& record, std::string_view split,
                                                    const FieldFilter& filterString) {
    FieldList<T> fields = SelectFields(record, filterString);
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line.append(split);
        line.append(fields[i]->name);
    }
    line.append(CsvTable::CRLF);
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line.append(split);
        line.append(CsvFieldKindName(fields[i]->kind));
    }
    return line;
}

// Columns are chosen from this record alone, so lines from records with different unset strings
// may not line up; use ConvertToCsvString where rows must share columns.
template <CsvRecord T>
std::string CsvHelper::ConvertToCsvStringLineValue(const T& record, std::string_view split,
                                                   const FieldFilter& filterString) {
    std::string line;
    AppendValues(record, SelectFields(record, filterString), split, line);
    return line;
}

template <CsvRecord T>
std::string CsvHelper::ConvertToCsvString(const std::vector<T>& listData, std::string_view split,
                                          const FieldFilter& filterString) {
    if (listData.empty()) return {};
    // Reusing the buffer keeps its capacity from one call to the next. The return copies it, so a
    // later call does not change the caller's string.
    std::string& out = SharedBuffer();
    out.clear();
    out.append(ConvertToCsvStringLineFields(listData.front(), split, filterString));
    // Every row uses the first record's columns so that the rows stay under their headers.
    FieldList<T> fields = SelectFields(listData.front(), filterString);
    for (const T& record : listData) {
        out.append(CsvTable::CRLF);
        AppendValues(record, fields, split, out);
    }
    return out;
}

template <CsvRecord T>
bool CsvHelper::IsCsvStringValid(std::string_view csvData, std::string& ErrorReason) {
    // Counts line breaks by CR: two header lines and one row are joined by two breaks, which makes
    // three pieces, the least accepted. Text with headers only has two and fails.
    size_t pieces = static_cast<size_t>(std::count(csvData.begin(), csvData.end(), CsvTable::CR)) + 1;
    if (pieces < 3) {
        ErrorReason = "数据数量不够";
        return false;
    }
    // Only the first line, the one with the field names, is searched; types and values are not
    // checked.
    std::string_view header = csvData.substr(0, csvData.find(CsvTable::CR));
    for (const CsvField<T>& field : T::CsvFields()) {
        // Other fields are never written to a header, so they cannot be required in one.
        if (!IsWritable(field.kind)) continue;
        if (header.find(field.name) == std::string_view::npos) {
            ErrorReason = "缺少字段" + field.name;
            return false;
        }
    }
    // Removes a reason left by an earlier call that used the same string.
    ErrorReason.clear();
    return true;
}

}  // namespace NxaUtils::EasyCSV
