#pragma once

namespace NxaUtils::EasyCSV {

// A cell position; (-1, -1) means "not found".
struct CsvTableCoords {
    int row = -1;
    int column = -1;

    CsvTableCoords() = default;
    CsvTableCoords(int row, int column) : row(row), column(column) {}

    void Set(int newRow, int newColumn) {
        row = newRow;
        column = newColumn;
    }

    bool operator==(const CsvTableCoords&) const = default;
};

}  // namespace NxaUtils::EasyCSV
