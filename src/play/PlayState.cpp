#include "play/PlayState.h"

#include "economy/manager/RedpacketManager.h"
#include "foundation/csv/CsvHelper.h"
#include "play/BoardManager.h"
#include "play/ConfigManager.h"
#include "play/GameManager.h"
#include "play/GameSave.h"
#include "play/PlayServices.h"
#include "play/PlayWindows.h"
#include "play/UIEditMain.h"
#include "ui/screens/UIGameHome.h"

void PlayState::Reset() {
    GameSave::Destroy();
    GameManager::IsGamePaused = false;
    GameManager::hasInited = false;
    GameManager::_ResetFlag = false;
    BoardManager::RedpacketCDCount = 0;
    BoardManager::_LastShowHammer = false;
    BoardManager::_LastShowHammerLevel = 0;
    ConfigManager::LevelData.clear();
    ConfigManager::ShowTipsPathCD = 5.0f;
    NxaUtils::EasyCSV::CsvHelper::Clear();
    UIEditMain::TryPlayFlag = false;
    UIEditMain::LastEditBoard.clear();
    UIEditMain::LastEditCommand.clear();
    UIEditMain::LastEditPairs = 6;
    UIEditMain::firstEnter = false;
    NxaNative::RedPacket::RedpacketManager::Destroy();
    NxaNative::RedPacket::RedpacketManager::redpacketData = {};
    NxaNative::RedPacket::RedpacketManager::firstPopDailyFlag = false;
    UIGameHome::realNameChecked = false;
    PlayWindows::SetBackend({});
    PlayServices::SetAnalytics(nullptr);
    PlayServices::SetRewards(nullptr);
}
