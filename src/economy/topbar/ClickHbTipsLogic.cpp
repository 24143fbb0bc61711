#include "economy/topbar/ClickHbTipsLogic.h"

#include "economy/manager/RewardService.h"
#include "economy/topbar/EconomyTweens.h"
#include "engine/core/GameObject.h"
#include "engine/flow/Wait.h"

namespace NxaNative::RedPacket {

void ClickHbTipsLogic::Init() {
    gameObject().SetActive(true);
    if (playOpen) playOpen();
    StopAllCoroutines();
    StartCoroutine(ShowAdLater());
}

engine::Task ClickHbTipsLogic::ShowAdLater() {
    co_await engine::Wait(kAdDelay);
    RewardService::Instance().ShowHbNativeAd(50);
}

void ClickHbTipsLogic::OnClickClose(engine::GameObject* button) {
    // Closed within the delay: the ad must not come up under a window that is going away.
    StopAllCoroutines();
    if (button) EconomyTweens::PunchScale(*button, -0.2f, 0.3f, 1, 0.0f);
    RewardService::Instance().CloseHbNativeAd();
    if (playClose) playClose();
}

}  // namespace NxaNative::RedPacket
