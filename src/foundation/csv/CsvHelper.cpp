/*
 * Holds the table registry and the parts of CsvHelper that need no record type. The registry owns
 * its tables, so what Create and Get hand out stays valid only until the same name is created
 * again or Clear runs.
 */
#include "foundation/csv/CsvHelper.h"

#include "engine/core/Log.h"

namespace NxaUtils::EasyCSV {

namespace {

using Registry = std::unordered_map<std::string, std::unique_ptr<CsvTable>, CsvStringHash, std::equal_to<>>;

Registry& tableDict() {
    // Built on first use, so it also works when called during static initialisation.
    static Registry dict;
    return dict;
}

}  // namespace

std::string& CsvHelper::SharedBuffer() {
    static std::string buffer;
    return buffer;
}

void CsvHelper::Init(char separator) {
    CsvTable::Init(separator);
    SharedBuffer() = std::string{};
}

CsvTable& CsvHelper::Create(const std::string& csvName, std::string_view data, bool resolveColumnName,
                            bool firstColumnIsID) {
    auto table = std::make_unique<CsvTable>(csvName, data, resolveColumnName, firstColumnIsID);
    // Taken before the move empties the pointer; the table itself stays where it is on the heap.
    CsvTable& ref = *table;
    tableDict().insert_or_assign(csvName, std::move(table));
    return ref;
}

CsvTable* CsvHelper::Get(std::string_view csvName) {
    auto it = tableDict().find(csvName);
    return it == tableDict().end() ? nullptr : it->second.get();
}

void CsvHelper::Clear() { tableDict().clear(); }

void CsvHelper::LogPaddingError(std::string_view fieldName, std::string_view description) {
    engine::Log::Error("Csv padding data error! {}: {}", fieldName, description);
}

void CsvHelper::AppendQuoted(std::string_view value, std::string_view split, std::string& out) {
    // Quote like the table writer does, so that the reader gets the same text back.
    bool quote = (!split.empty() && value.find(split) != std::string_view::npos) ||
                 value.find_first_of("\"\r\n") != std::string_view::npos;
    if (!quote) {
        out.append(value);
        return;
    }
    out.push_back(CsvTable::ESCAPE_CHAR);
    for (char c : value) {
        // An escape character inside the value is doubled, so the reader can tell it from the
        // closing one.
        if (c == CsvTable::ESCAPE_CHAR) out.push_back(c);
        out.push_back(c);
    }
    out.push_back(CsvTable::ESCAPE_CHAR);
}

}  // namespace NxaUtils::EasyCSV
