#include "economy/topbar/ClickOnStraight.h"

#include <algorithm>

#include <fmt/format.h>

#include "economy/data/RedpacketConfig.h"
#include "economy/manager/RedpacketManager.h"
#include "economy/manager/RewardService.h"
#include "economy/manager/RewardWindows.h"
#include "economy/topbar/EconomyTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SaturatingAdd.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/analytics/AnalyticsWrapper.h"

using NxaNative::RedPacket::EconomyTweens;
using NxaNative::RedPacket::RedpacketConfig;
using NxaNative::RedPacket::RedpacketManager;
using NxaNative::RedPacket::RewardService;
using NxaNative::RedPacket::RewardWindows;

namespace {

NxaNative::RedPacket::RedpacketData& Record() { return RedpacketManager::redpacketData; }
void Save() { RedpacketManager::Instance().SaveData(); }

}  // namespace

void ClickOnStraight::Init() {
    if (HandTrans) EconomyTweens::Bob(*HandTrans, 82.0f, 109.0f, 1.0f, "HandTrans");
    taps_ = 0;
    barFill = 0.0f;
}

void ClickOnStraight::Update() {
    ShowCredit();
    if (root) root->SetActive(Record().money < RedpacketConfig::ClickOnStraightMax);
}

void ClickOnStraight::LateUpdate() {
    if (engine::Image* bar = barFillImage.get()) bar->SetFillAmount(barFill);
    if (engine::Image* mask = maskImage.get()) mask->SetFillAmount(BtnMaskFill);
}

// A CdTime of zero or more means cooling down, below zero means idle. With 7.5 of 15 seconds left
// the mask is half full; once time runs out the mask goes, and the hand returns on a later tick.
void ClickOnStraight::Tick() {
    if (CdTime >= 0.0f) {
        SetHand(false);
        CdTime -= engine::Time::deltaTime();
        BtnMaskFill = std::clamp(CdTime / kCoolDown, 0.0f, 1.0f);
        if (BtnMaskFill <= 0.0f) SetMask(false);
    } else {
        SetHand(true);
    }
}

void ClickOnStraight::OnClick() {
    auto& d = Record();
    if (!d.hasClickOnStraight) {
        d.hasClickOnStraight = true;
        NxaNative::Analytics::AnalyticsWrapper::Instance().ReportOnce("liandianhb");
    }
    const int round = d.ClickStraightRound;
    if (round > kVideoAfterRound) {
        if (onWindowOpen) onWindowOpen();
        RewardService::Instance().ShowVideoAd(
            [closed = onWindowClosed](bool succeed, NxaNative::Ads::RedpacketVideoErrorReason) {
                if (closed) closed();
                if (!succeed) return;
                Record().ClickStraightRound = 0;
                Save();
            });
        return;
    }
    if (round == kTipsRound) {
        d.ClickStraightRound = kTipsRound + 1;
        Save();
        RewardWindows::Instance().OpenClickHbTips();
        SetMask(true);
        CdTime = kCoolDown;
        return;
    }
    if (playParticle) playParticle();
    taps_ += 1;
    barFill = static_cast<float>(taps_) / static_cast<float>(std::max(1, Fillweight));
    if (taps_ < Fillweight) return;
    NxaNative::Analytics::AnalyticsWrapper::Instance().ReportOnce("yifenhb");
    // The text waits for the credit, to show what the service actually paid (it may answer later).
    awaitingCredit_ = true;
    balanceBefore_ = RewardService::Instance().GetTotal();
    RewardService::Instance().GetTaskRewardA();
    ShowCredit();
    if (flyBurst) flyBurst(0);
    d.ClickStraightRound = engine::SaturatingAdd(d.ClickStraightRound, 1);
    Save();
    taps_ = 0;
    barFill = 0.0f;
}

void ClickOnStraight::ShowCredit() {
    if (!awaitingCredit_) return;
    // What the service's balance gained since the full bar asked for its reward.
    const float credited = RewardService::Instance().GetTotal() - balanceBefore_;
    if (credited <= 0.0f) return;
    awaitingCredit_ = false;
    ShowRewardText(credited);
}

void ClickOnStraight::ShowRewardText(float amount) {
    if (!TxtMoney) return;
    if (auto* text = TxtMoney->GetComponent<engine::Text>()) text->SetText(fmt::format("+{:.2f}元", amount));
    auto& tweens = EconomyTweens::Manager();
    tweens.Kill("Moneytxt");
    TxtMoney->SetActive(true);
    EconomyTweens::SetLocalY(*TxtMoney, -18.0f);
    TxtMoney->transform().SetLocalScale({1, 1, 1});
    EconomyTweens::Scale(*TxtMoney, 1.2f, 1.0f).SetId("MoneyTxt");
    engine::Handle<engine::GameObject> text(TxtMoney);
    EconomyTweens::LocalMoveY(*TxtMoney, 172.0f, 1.0f).SetId("Moneytxt").OnComplete([text] {
        if (auto* t = text.get()) t->SetActive(false);
    });
}

void ClickOnStraight::SetHand(bool shown) {
    handShown_ = shown;
    if (HandTrans) HandTrans->SetActive(shown);
}

void ClickOnStraight::SetMask(bool shown) {
    maskShown_ = shown;
    if (BtnMask) BtnMask->SetActive(shown);
}
