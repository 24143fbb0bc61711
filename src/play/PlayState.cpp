/*
 * Drops the objects made on first use, then puts the three run states back to their defaults.
 */
#include "play/PlayState.h"

#include "economy/manager/EconomyRunState.h"
#include "economy/manager/RedpacketManager.h"
#include "foundation/csv/CsvHelper.h"
#include "play/GameSave.h"
#include "play/PlayRunState.h"
#include "ui/screens/HomeRunState.h"

void PlayState::Reset() {
    GameSave::Destroy();
    NxaNative::RedPacket::RedpacketManager::Destroy();
    NxaUtils::EasyCSV::CsvHelper::Clear();
    // Assigned in place, so the references other classes bound to its fields stay valid.
    PlayRunState::current = {};
    NxaNative::RedPacket::EconomyRunState::current = {};
    HomeRunState::current = {};
}
