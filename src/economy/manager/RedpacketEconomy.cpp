/*
 * Answers the windows' economy calls without state of its own. Plain values are read from and
 * written to the red packet manager's static record, rules such as the daily sign-in go to the
 * manager instance, and the phone and withdraw windows are opened directly through RewardWindows
 * so that their success can be returned.
 */
#include "economy/manager/RedpacketEconomy.h"

#include "economy/data/RedpacketConfig.h"
#include "economy/manager/RedpacketManager.h"
#include "economy/manager/RewardWindows.h"
#include "engine/core/SaturatingAdd.h"

namespace NxaNative::RedPacket {
namespace {

// A reference, not a copy: the setters below write through it into the shared record.
RedpacketData& Record() { return RedpacketManager::redpacketData; }

}  // namespace

bool RedpacketEconomy::FirstPopDailyFlag() { return RedpacketManager::firstPopDailyFlag; }
void RedpacketEconomy::SetFirstPopDailyFlag(bool value) { RedpacketManager::firstPopDailyFlag = value; }
float RedpacketEconomy::ClickOnStraightMax() { return RedpacketConfig::ClickOnStraightMax; }
bool RedpacketEconomy::CanDailySign() { return RedpacketManager::Instance().CanDailySign(); }
bool RedpacketEconomy::CheckQuestTips() { return RedpacketManager::Instance().CheckQuestTips(); }
int RedpacketEconomy::RedpacketCount() { return Record().redpacketCount; }
void RedpacketEconomy::SetRedpacketCount(int count) { Record().redpacketCount = count; }
float RedpacketEconomy::RollAmount() { return static_cast<float>(Record().rollAmount); }
float RedpacketEconomy::Money() { return Record().money; }
bool RedpacketEconomy::HasGetFirstBigRedpacket() { return Record().hasGetFirstBigRedpacket; }

// Stops at the top of int instead of wrapping to a negative count, which the open-packet quest
// would read as no progress.
void RedpacketEconomy::AddTodayOpenRedpacket() {
    Record().todayOpenRedpacket = engine::SaturatingAdd(Record().todayOpenRedpacket, 1);
}

// The final false asks for the GetMoneyDirect kind of video.
void RedpacketEconomy::ShowMoneyVideo(std::function<void(bool)> onClose) {
    RedpacketManager::Instance().ShowMoneyVideo(std::move(onClose), nullptr, false);
}

bool RedpacketEconomy::ShowDrawPhone(Done onClose) {
    return RewardWindows::Instance().OpenDrawPhone(std::move(onClose));
}
bool RedpacketEconomy::ShowWithdraw(Done onClose) { return RewardWindows::Instance().OpenWithdraw(std::move(onClose)); }
void RedpacketEconomy::OpenDailyBoard() { RedpacketManager::Instance().ShowDailyBoard(); }
void RedpacketEconomy::OpenQuestBoard() { RedpacketManager::Instance().ShowQuestBoard(); }

}  // namespace NxaNative::RedPacket
