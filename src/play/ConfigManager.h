#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "play/CSVLevelData.h"
#include "play/PlayRunState.h"
#include "play/TextAsset.h"

// Loads the level table once per process and looks its rows up by level number.
class ConfigManager : public engine::Component {
public:
    using CSVLevelData = NxaUtils::EasyCSV::CSVLevelData;

    // Seconds without a match or refresh before the board shows the hint path.
    static inline float& ShowTipsPathCD = PlayRunState::current.showTipsPathCD;
    static inline ConfigManager* Instance = nullptr;
    // Every playable row from the third table row on, in file order.
    static inline std::vector<CSVLevelData>& LevelData = PlayRunState::current.levelData;

    // Scene setting; its name is the table's name in the CSV registry.
    TextAsset levelDataText;

    // The first row with this id, or null (logged) when the table has none.
    static const CSVLevelData* GetLevelData(int level);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void FillLevelData(const std::string& tableName);
};
