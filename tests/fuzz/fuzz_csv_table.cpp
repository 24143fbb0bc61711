// Comma-separated text as the table reader meets it; what the writer makes of the table must
// read back as the same rows.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzQuiet.h"
#include "foundation/csv/CsvTable.h"

using NxaUtils::EasyCSV::CsvTable;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzQuiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CsvTable table("fuzz", text, true, true);
    for (const auto& p : table.ParseProblems())
        if (p.find('\n') != std::string::npos) __builtin_trap();
    table.FindValue("x");
    table.GetRowByID("1");
    table.Read(1, "id");
    const std::string written = table.GetData(CsvTable::LineBreak::LF, ',');
    CsvTable again("again", written, true, true);
    // The writer pads every row to the widest; compare with that padding.
    size_t width = 0;
    for (const auto& row : table.RawDataList()) width = std::max(width, row.size());
    if (again.RowCount() != table.RowCount()) __builtin_trap();
    for (int r = 0; r < table.RowCount(); ++r) {
        auto row = table.RawDataList()[static_cast<size_t>(r)];
        row.resize(width);
        if (again.RawDataList()[static_cast<size_t>(r)] != row) __builtin_trap();
    }
    return 0;
}
