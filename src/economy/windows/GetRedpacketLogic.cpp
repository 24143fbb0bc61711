#include "economy/windows/GetRedpacketLogic.h"

#include "economy/data/RedpacketConfig.h"
#include "economy/manager/PlayerRecord.h"
#include "economy/manager/RedpacketManager.h"
#include "economy/manager/RewardService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/SaturatingAdd.h"
#include "engine/core/Time.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/events/GlobalEvents.h"
#include "services/analytics/AnalyticsWrapper.h"

namespace NxaNative::RedPacket {
namespace {
void Emit(std::string_view event) { NxaEvents::GlobalEvent::Dispatcher(event); }
}  // namespace

void GetRedpacketLogic::Init(std::function<void(bool)> callback, const std::string& redPacketName, bool isFree) {
    answer_ = std::make_shared<std::function<void(bool)>>(std::move(callback));
    chosen_ = false;
    isFreeOpen = isFree;
    RedpacketManager::Instance().IsRedpacketShow = true;
    if (bringToFront) bringToFront();
    SetCross(false);
    _timer = kCrossDelay;
    redpacketNameText = redPacketName;
    if (playOpen) playOpen();

    showNativeAd = PlayerRecord::Instance().Level() >= kNativeAdFromLevel;
    if (showNativeAd) RewardService::Instance().ShowHbNativeAd(50);
    RewardService::Instance().ShowCardAd(Ads::RedpacketCardAdType::Redpacket);
}

void GetRedpacketLogic::Update() {
    if (_timer <= 0.0f) return;
    _timer -= engine::Time::deltaTime();
    // Players at or below the first-check total must open the packet.
    if (_timer <= 0.0f && RewardService::Instance().GetTotal() > RedpacketConfig::MoneyFirstCheck) SetCross(true);
}

void GetRedpacketLogic::OnClickOpenHB() {
    if (chosen_) return;
    chosen_ = true;
    if (showNativeAd) RewardService::Instance().CloseHbNativeAd();
    const Answer answer = answer_;
    engine::Handle<GetRedpacketLogic> self(this);
    auto hide = [self] {
        if (auto* window = self.get()) window->HideWindow();
    };
    if (isFreeOpen) {
        // The service failing leaves the packet unopened and the window closes, as a failed video does.
        RedpacketManager::Instance().ShowMoneyGet([answer] { OnOpened(answer); }, hide, false,
                                                  [answer, self] {
                                                      if (auto* window = self.get()) {
                                                          window->AutoClose();
                                                      } else {
                                                          Reply(answer, false);
                                                      }
                                                  });
        return;
    }
    RedpacketManager::Instance().ShowMoneyVideo(
        [answer, self](bool succeed) {
            if (!succeed) {
                if (auto* window = self.get()) {
                    window->AutoClose();
                } else {
                    Reply(answer, false);
                }
                return;
            }
            engine::Log::Info("红包-看视频得钱");
            OnOpened(answer);
        },
        hide, true);
}

void GetRedpacketLogic::OnOpened(const Answer& answer) {
    Analytics::AnalyticsWrapper::Instance().Report("openhb");
    RedpacketData& d = RedpacketManager::redpacketData;
    d.todayOpenRedpacket = engine::SaturatingAdd(d.todayOpenRedpacket, 1);
    d.hasGetFirstBigRedpacket = true;
    Reply(answer, true);
}

void GetRedpacketLogic::Reply(const Answer& answer, bool opened) {
    if (!answer || !*answer) return;
    auto callback = std::move(*answer);
    *answer = nullptr;
    callback(opened);
}

void GetRedpacketLogic::OnClickX() {
    if (chosen_) return;
    chosen_ = true;
    if (showNativeAd) RewardService::Instance().CloseHbNativeAd();
    RedpacketManager::redpacketData.hasGetFirstBigRedpacket = true;
    GiveUpRedpacket();
    Close();
}

void GetRedpacketLogic::GiveUpRedpacket() {
    RedpacketData& d = RedpacketManager::redpacketData;
    d.redpacketCount = engine::SaturatingAdd(d.redpacketCount, 1);
    Emit(NxaEvents::GlobalEvents::ClickCloseHb);
}

void GetRedpacketLogic::Close() {
    Analytics::AnalyticsWrapper::Instance().Report("closehb");
    Emit(NxaEvents::GlobalEvents::GiveUpRedpacket);
    HideWindow();
    Reply(answer_, false);
    RewardService::Instance().SendHbCloseMessage();
}

void GetRedpacketLogic::AutoClose() {
    Emit(NxaEvents::GlobalEvents::GiveUpRedpacket);
    HideWindow();
    Reply(answer_, false);
}

void GetRedpacketLogic::HideWindow() {
    RedpacketManager::Instance().IsRedpacketShow = false;
    if (playClose) playClose();
}

void GetRedpacketLogic::SetCross(bool shown) {
    crossShown_ = shown;
    if (Xobj) Xobj->SetActive(shown);
}

}  // namespace NxaNative::RedPacket
