#pragma once

#include <string>
#include <vector>

#include "foundation/csv/CsvField.h"

namespace NxaUtils::EasyCSV {

// One row of the level table. Columns are matched to fields by name; an empty cell keeps the
// default below.
struct CSVLevelData {
    int id = 0;
    int level = 1;  // for the table's authors; the game looks rows up by id
    int pairs = 4;  // 0: a seeded random count from 4 to 7
    std::string command;
    std::string board;

    static const std::vector<CsvField<CSVLevelData>>& CsvFields();
};

}  // namespace NxaUtils::EasyCSV
