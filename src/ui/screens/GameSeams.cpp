/*
 * Fills the seams in one go: five get a newly made implementation that the seam then owns, and
 * three services get null, which leaves them to their own accessors.
 */
#include "ui/screens/GameSeams.h"

#include <memory>

#include "economy/manager/PlayerRecord.h"
#include "economy/manager/RedpacketEconomy.h"
#include "economy/manager/RewardService.h"
#include "economy/manager/RewardWindows.h"
#include "play/GameManagerFlow.h"
#include "play/GameSaveRecord.h"
#include "play/PlayWindows.h"
#include "services/analytics/AnalyticsWrapper.h"
#include "services/compliance/RealNameAuthWindows.h"
#include "ui/UIEconomy.h"
#include "ui/UIGameFlow.h"
#include "ui/screens/UIPlayWindows.h"
#include "ui/screens/economy/UIRewardWindows.h"

void GameSeams::InstallReal() {
    using namespace NxaNative::RedPacket;
    // Each call makes new objects, so nothing held in the earlier ones carries over into a new
    // run, and a pointer to one must not be kept across a call.
    UIGameFlow::Install(std::make_unique<GameManagerFlow>());
    UIEconomy::Install(std::make_unique<RedpacketEconomy>());
    PlayWindows::Install(std::make_unique<UIPlayWindows>());
    RewardWindows::Install(std::make_unique<UIRewardWindows>());
    PlayerRecord::Install(std::make_unique<GameSaveRecord>());
    // The services' own accessors.
    NxaNative::Analytics::AnalyticsWrapper::Install(nullptr);
    RewardService::Install(nullptr);
    NxaNative::Compliance::RealNameAuthWindows::Install(nullptr);
}
