#pragma once
// What level play keeps for one run of the game, across scene switches. Each default is written
// here once: a new run assigns a fresh value. The classes reach the fields under their own names
// (GameManager::IsGamePaused ...), bound to this value.
#include <string>
#include <vector>

#include "play/CSVLevelData.h"

struct PlayRunState {
    // GameManager
    bool isGamePaused = false;
    bool hasInited = false;
    bool resetFlag = false;

    // BoardManager: pacing that carries over from level to level.
    int redpacketCDCount = 0;
    bool lastShowHammer = false;
    int lastShowHammerLevel = 0;

    // ConfigManager
    std::vector<NxaUtils::EasyCSV::CSVLevelData> levelData;
    float showTipsPathCD = 5.0f;

    // UIEditMain
    bool tryPlayFlag = false;
    std::string lastEditBoard;
    std::string lastEditCommand;
    int lastEditPairs = 6;
    bool editFirstEnter = false;

    static PlayRunState current;
};

inline PlayRunState PlayRunState::current;
