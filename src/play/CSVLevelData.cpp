/*
 * Maps the level table's column names to the members of a row for the CSV reader.
 */
#include "play/CSVLevelData.h"

namespace NxaUtils::EasyCSV {

const std::vector<CsvField<CSVLevelData>>& CSVLevelData::CsvFields() {
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const std::vector<CsvField<CSVLevelData>> fields{
        MakeCsvField("id", &CSVLevelData::id),       MakeCsvField("level", &CSVLevelData::level),
        MakeCsvField("pairs", &CSVLevelData::pairs), MakeCsvField("command", &CSVLevelData::command),
        MakeCsvField("board", &CSVLevelData::board),
    };
    return fields;
}

}  // namespace NxaUtils::EasyCSV
