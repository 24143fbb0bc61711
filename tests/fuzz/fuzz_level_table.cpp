// The level table as the game reads it at start-up: rows into level records, the unplayable
// ones skipped, and each kept row's board and script set up on a board.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzQuiet.h"
#include "engine/core/BuildScope.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/csv/CsvHelper.h"
#include "linkboard/LinkBoard.h"
#include "play/ConfigManager.h"

using NxaUtils::EasyCSV::CsvHelper;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzQuiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        engine::BuildScope scope;
        auto& config = engine::GameObject::Create("Config")->AddComponent<ConfigManager>();
        config.levelDataText = {"levels", text};
    }
    int steps = 0;
    for (const auto& row : ConfigManager::LevelData) {
        if (++steps > 8) break;  // a few rows are enough to try their boards and scripts
        LinkSystem::LinkBoard board;
        if (!board.Init(row.board, row.pairs, {700, 900}, {0, 0})) __builtin_trap();  // kept rows play
        board.SetupBoardCommand(row.command);
        for (int i = 0; i < 4; ++i) board.CheckMoveCommand();
    }
    ConfigManager::LevelData.clear();
    CsvHelper::Clear();
    engine::Engine::Reset();
    return 0;
}
