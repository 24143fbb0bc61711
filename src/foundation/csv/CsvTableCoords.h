/*
 * Row and column pair used for table searches; equality compares both members, so comparing with a
 * default-built value tests for a miss.
 */
#pragma once

namespace NxaUtils::EasyCSV {

// A cell position; (-1, -1) means "not found".
struct CsvTableCoords {
    int row = -1;
    int column = -1;

    CsvTableCoords() = default;
    CsvTableCoords(int atRow, int atColumn) : row(atRow), column(atColumn) {}

    void Set(int newRow, int newColumn) {
        row = newRow;
        column = newColumn;
    }

    bool operator==(const CsvTableCoords&) const = default;
};

}  // namespace NxaUtils::EasyCSV
