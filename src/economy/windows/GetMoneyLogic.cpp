#include "economy/windows/GetMoneyLogic.h"

#include <algorithm>

#include <fmt/format.h>

#include "economy/data/RedpacketConfig.h"
#include "economy/manager/RedpacketManager.h"
#include "economy/manager/RewardService.h"
#include "engine/flow/Wait.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/events/GlobalEvents.h"

namespace NxaNative::RedPacket {

std::string GetMoneyLogic::GetMoneyText(float current) { return fmt::format("{:.2f}<size=99>元</size>", current); }

std::string GetMoneyLogic::NowMoneyText(float total) { return fmt::format("当前金额: {:.2f}元", total); }

std::string GetMoneyLogic::TxMoneyText(float total) {
    const float remaining = std::clamp(static_cast<float>(RedpacketConfig::TotalMoneyMax) - total, 0.01f, 100.0f);
    return fmt::format("还差{:.2f}元可提现", remaining);
}

void GetMoneyLogic::Init(float current, float total, std::function<void()> onClose, bool showCardAd) {
    hasClick = false;
    txViewShown = false;
    onWindowClose = std::move(onClose);
    if (bringToFront) bringToFront();
    GetMoney_Txt = GetMoneyText(current);
    NowMoney_Txt = NowMoneyText(total);
    TxMoney_Txt = TxMoneyText(total);
    if (showTxMoney) showTxMoney(total - current, false);
    if (playOpen) playOpen();
    RewardService::Instance().ShowHbNativeAd(50);
    if (showCardAd) RewardService::Instance().ShowCardAd(Ads::RedpacketCardAdType::Other);
}

void GetMoneyLogic::OnClickBtn() {
    if (hasClick) return;
    hasClick = true;
    StartCoroutine(Collect());
}

engine::Task GetMoneyLogic::Collect() {
    if (flyCoins) flyCoins(kFlyingCoins);
    txViewShown = true;

    co_await engine::Wait(1.0f);
    // A failed read keeps the total the record holds.
    if (const auto total = RewardService::Instance().ReadTotal()) RedpacketManager::redpacketData.money = *total;
    if (showTxMoney) showTxMoney(RedpacketManager::redpacketData.money, true);
    RedpacketManager::Instance().SaveData();

    co_await engine::Wait(1.0f);
    RewardService::Instance().CloseHbNativeAd();
    if (onWindowClose) onWindowClose();
    NxaEvents::GlobalEvent::Dispatcher(NxaEvents::GlobalEvents::OnWindowClose);
    if (playClose) playClose();
}

}  // namespace NxaNative::RedPacket
