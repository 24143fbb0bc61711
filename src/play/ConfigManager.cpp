/*
 * Fills the shared level list from the CSV text asset and answers lookups by level id. Awake
 * registers the table under the asset's name and then rebuilds the list, keeping only rows with a
 * usable, unique id and a board that parses. The list belongs to the process-wide run state, so it
 * outlasts the component that filled it.
 */
#include "play/ConfigManager.h"

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "foundation/csv/CsvConvert.h"
#include "foundation/csv/CsvHelper.h"
#include "linkboard/BoardString.h"

using NxaUtils::EasyCSV::CsvConvert;
using NxaUtils::EasyCSV::CsvHelper;
using NxaUtils::EasyCSV::CsvTable;

namespace {

constexpr int kFirstDataRow = 2;  // rows 0 and 1 are column names and column types

}  // namespace

void ConfigManager::Awake() {
    Instance = this;
    // A table already registered under this name is reused, so a later Awake does not parse the
    // text again, though it does rebuild the list.
    if (CsvHelper::Get(levelDataText.name) == nullptr)
        CsvHelper::Create(levelDataText.name, levelDataText.text, true, true);
    FillLevelData(levelDataText.name);
}

void ConfigManager::OnDestroy() {
    // A newer instance may already have taken over; its pointer must not be cleared by the old
    // one.
    if (Instance == this) Instance = nullptr;
}

void ConfigManager::FillLevelData(const std::string& tableName) {
    LevelData.clear();
    const CsvTable* table = CsvHelper::Get(tableName);
    if (table == nullptr) return;
    std::set<int> seen;
    // A row that cannot be played is left out with a line saying why; other rows keep the defaults
    // of cells that do not convert.
    for (int row = kFirstDataRow; row < table->RowCount(); ++row) {
        const std::string& idText = table->Read(row, "id");
        int id = 0;
        std::string error;
        // The id is checked from the cell's own text, since a failed conversion in the padded row
        // would leave a default that looks like a real id. Zero is valid: a new save starts at
        // level 0.
        if (idText.empty() || !CsvConvert::FromText(idText, id, error) || id < 0) {
            engine::Log::Error("level table {}: row {} skipped, id \"{}\" is not a level number", tableName, row,
                               idText);
            continue;
        }
        // The id is claimed before the board is checked, so if a row with id 5 has a bad board, a
        // later row with id 5 is still skipped as a duplicate.
        if (!seen.insert(id).second) {
            engine::Log::Error("level table {}: row {} skipped, id {} is already used by an earlier row", tableName,
                               row, id);
            continue;
        }
        CSVLevelData data = CsvHelper::PaddingData<CSVLevelData>(tableName, row);
        const auto board = LinkSystem::BoardString::Parse(data.board);
        if (!board.ok()) {
            engine::Log::Error("level table {}: row {} (id {}) skipped, {}", tableName, row, id, board.error());
            continue;
        }
        LevelData.push_back(std::move(data));
    }
    if (LevelData.empty()) engine::Log::Error("level table {} has no playable rows", tableName);
}

// The result points into LevelData and stays valid only until the list is next refilled.
const ConfigManager::CSVLevelData* ConfigManager::GetLevelData(int level) {
    for (const CSVLevelData& data : LevelData)
        if (data.id == level) return &data;
    engine::Log::Error("level table has no row with id {}", level);
    return nullptr;
}
