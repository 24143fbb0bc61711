/*
 * Starts the economy's parts in turn, with the stored record loaded before the lottery and WeChat
 * data are initialised.
 */
#include "economy/startup/EconomyStartup.h"

#include "economy/data/LotteryData.h"
#include "economy/manager/RedpacketManager.h"
#include "economy/wechat/WeChatDataManager.h"

namespace NxaNative::RedPacket {

void EconomyStartup::OnApplicationStart() {
    RedpacketManager::AutoInitData();
    LotteryData::Init();
    Ads::WeChatDataManager::Init();
}

}  // namespace NxaNative::RedPacket
