#include "economy/lottery/RollWndLogic.h"

#include <fmt/format.h>

#include "economy/data/LotteryData.h"
#include "economy/manager/PlayerRecord.h"
#include "economy/manager/RedpacketManager.h"
#include "economy/manager/RewardService.h"
#include "economy/manager/RewardWindows.h"
#include "economy/windows/WindowClosing.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SaturatingAdd.h"
#include "engine/core/Time.h"
#include "engine/flow/Wait.h"
#include "foundation/random/PlatformRandom.h"
#include "services/analytics/AnalyticsWrapper.h"

namespace NxaNative::RedPacket {
namespace {

RedpacketData& Record() { return RedpacketManager::redpacketData; }
void Save() { RedpacketManager::Instance().SaveData(); }
void TopMessage(const char* text) { RewardWindows::Instance().ShowTopMessage(text); }

constexpr int kLaps = 5;

}  // namespace

void RollWndLogic::Init(std::function<void()> closeCallback) {
    onWindowClose = std::move(closeCallback);
    if (playOpen) playOpen();
    Refresh();
    Analytics::AnalyticsWrapper::Instance().Report("zhuanpan");
}

void RollWndLogic::OnEnable() {
    OnRotate = false;
    BuildTicker();
    ScrollTicker();
    UpdateCountText();
    UpdateButtonLook();
}

void RollWndLogic::OnDisable() {
    // Closing the window must not swallow a spin already paid for: the prize is credited
    // without its animation.
    if (pendingAward_ >= 0) Award(pendingAward_, false);
    if (OnRotate) {
        Save();
        OnRotate = false;
    }
}

void RollWndLogic::Update() {
    if (BarChangeTime > 0.0f) {
        BarChangeTime -= engine::Time::deltaTime();
        if (BarChangeTime <= 0.0f) ScrollTicker();
    }
}

void RollWndLogic::Refresh() {
    const RedpacketData& d = Record();
    coinTarget = PlayerRecord::Instance().Gold();
    // Seven significant digits: 0.9 rather than the float's 0.90000004.
    HB_Txt = fmt::format("100元现金  {:.7g}/100", d.rollHbCrash);
    Phone_Txt = fmt::format("华为P40 Pro碎片  {}/100", d.phoneFrag);
    HB_fill = d.rollHbCrash / 100.0f;
    Phone_fill = static_cast<float>(d.phoneFrag) / 100.0f;
}

void RollWndLogic::UpdateCountText() {
    CanClickIndex = fmt::format("剩余免费次数: {}/{}", Record().rollAmount, RedpacketConfig::RollAmountMax);
}

void RollWndLogic::UpdateButtonLook() { ClickRollImg = Record().rollAmount < FreeCountCod + 1 ? 1 : 0; }

void RollWndLogic::OnClickLottery() {
    Analytics::AnalyticsWrapper::Instance().Report("Choujiang");
    if (OnRotate) return;
    OnRotate = true;

    const int left = Record().rollAmount;
    if (left > FreeCountCod) {
        Record().rollAmount = left - 1;
        Save();
        UpdateCountText();
        BeginSpin();
    } else if (left >= 1) {
        engine::Handle<RollWndLogic> self(this);
        RewardService::Instance().ShowVideoAd([self, left](bool succeed, Ads::RedpacketVideoErrorReason reason) {
            RollWndLogic* wheel = self.get();
            if (succeed) {
                Record().rollAmount = left - 1;
                Save();
                if (wheel) {
                    wheel->UpdateCountText();
                    wheel->BeginSpin();
                } else {
                    // The window is gone; the watched video still earns its prize.
                    Credit(RollNub());
                    Save();
                }
            } else if (wheel) {
                wheel->OnRotate = false;
            }
            if (reason == Ads::RedpacketVideoErrorReason::Skip) TopMessage("观看完整视频才能领取奖励哦");
            if (reason == Ads::RedpacketVideoErrorReason::ErrorLoad) TopMessage("没有获取到广告资源");
        });
    } else {
        OnRotate = false;
        TopMessage("今天的抽奖次数用完了,明天再来吧");
    }
    UpdateButtonLook();
}

void RollWndLogic::BeginSpin() {
    const int target = RollNub();
    if (gameObject().activeInHierarchy()) {
        StartCoroutine(Spin(target));
        return;
    }
    // Closed while the video played: no wheel to turn, the prize still counts.
    Award(target, false);
    Save();
    OnRotate = false;
}

engine::Task RollWndLogic::Spin(int target) {
    pendingAward_ = target;
    SetHighlight(bandChossIndex, false);
    RotateTime = 0.01f;
    for (int lap = 0; lap < kLaps; ++lap) {
        for (int i = 0; i < LotteryData::StageCount; ++i) {
            SetHighlight(i, true);
            if (i > 0) SetHighlight(i - 1, false);
            co_await engine::Wait(RotateTime);
        }
        SetHighlight(LotteryData::StageCount - 1, false);
        RotateTime += 0.02f;
    }
    for (int a = 0; a <= target; ++a) {
        SetHighlight(a, true);
        if (a > 0) SetHighlight(a - 1, false);
        RotateTime += target > 3 ? 0.07f : 0.15f;
        co_await engine::Wait(RotateTime);
        bandChossIndex = a;
    }
    pendingAward_ = -1;
    Award(target, true);

    co_await engine::Wait(1.0f);
    coinTarget = PlayerRecord::Instance().Gold();
    Refresh();
    Save();
    OnRotate = false;
}

void RollWndLogic::SetHighlight(int index, bool shown) {
    if (index < 0 || index >= static_cast<int>(Choose_img.size())) return;
    if (Choose_img[index]) Choose_img[index]->SetActive(shown);
}

void RollWndLogic::Credit(int kind) {
    switch (static_cast<PropKind>(kind)) {
        case PropKind::HB_03: AddHBNub(0.3f); break;
        case PropKind::Phone_5: AddPhoneNub(5); break;
        case PropKind::HB_10: AddHBNub(10.0f); break;
        case PropKind::Phone_1: AddPhoneNub(1); break;
        case PropKind::HB_5: AddHBNub(5.0f); break;
        case PropKind::HB_1: AddHBNub(1.0f); break;
        case PropKind::Phone_3: AddPhoneNub(3); break;
        default: break;
    }
}

void RollWndLogic::Award(int kind, bool effects) {
    pendingAward_ = -1;
    Credit(kind);
    if (!effects) return;
    switch (static_cast<PropKind>(kind)) {
        case PropKind::HB_03:
        case PropKind::HB_10:
        case PropKind::HB_5:
        case PropKind::HB_1:
            if (flyHB) flyHB(kind);
            break;
        case PropKind::Phone_5:
        case PropKind::Phone_1:
        case PropKind::Phone_3:
            if (flyPhone) flyPhone(kind);
            break;
        case PropKind::MassCoin: TopMessage("感谢参与"); break;
        default: break;
    }
}

int RollWndLogic::RollNub() {
    const RedpacketData& d = Record();
    const std::vector<LotteryStage>* table = ChooseTable(d.rollHbCrash, d.phoneFrag);
    if (!table) return static_cast<int>(PropKind::MassCoin);
    return Rand(*table);
}

const std::vector<LotteryStage>* RollWndLogic::ChooseTable(float hbCash, int phoneFrag) {
    if (hbCash >= 90.0f && phoneFrag >= 95) return nullptr;
    if (phoneFrag >= 95) return &LotteryData::LotteryStageCache_Phone95;
    if (phoneFrag >= 60) return &LotteryData::LotteryStageCache_Phone60;
    if (hbCash >= 90.0f) return &LotteryData::LotteryStageCache_Cash90;
    return &LotteryData::LotteryStageCache_Init;
}

int RollWndLogic::Rand(const std::vector<LotteryStage>& list) {
    return Rand(list, NxaUtils::PlatformRandom::Range(1, 101));
}

int RollWndLogic::Rand(const std::vector<LotteryStage>& list, int r) {
    int sum = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        sum += list[i].probability;
        if (r < sum) return static_cast<int>(i);
    }
    return static_cast<int>(PropKind::MassCoin);
}

float RollWndLogic::GetHbCash() { return Record().rollHbCrash; }
void RollWndLogic::SetHbCash(float value) { Record().rollHbCrash = value; }
int RollWndLogic::GetPhoneFrag() { return Record().phoneFrag; }
void RollWndLogic::SetPhoneFrag(int value) { Record().phoneFrag = value; }
void RollWndLogic::AddHBNub(float value) { Record().rollHbCrash += value; }
void RollWndLogic::AddPhoneNub(int value) { Record().phoneFrag = engine::SaturatingAdd(Record().phoneFrag, value); }

void RollWndLogic::OnClickTx() { TopMessage("红包金额未满100元"); }

void RollWndLogic::OnClickShouHuo() { TopMessage("请集齐所有手机碎片"); }

void RollWndLogic::OnButtonDown(const std::string& type) {
    if (type != "close") return;
    WindowClosing::Run(playClose, onWindowClose);
}

std::string RollWndLogic::NewTickerLine() {
    const int id = NxaUtils::PlatformRandom::Range(1111, 9999);
    return fmt::format("用户ID:{}****{}", id, ID_Money[NxaUtils::PlatformRandom::Range(0, 2)]);
}

void RollWndLogic::ShowTicker() { GetTxtBar = Line1 + "\n" + Line2; }

void RollWndLogic::BuildTicker() {
    Line1 = NewTickerLine();
    Line2 = NewTickerLine();
    ShowTicker();
}

void RollWndLogic::ScrollTicker() {
    BarChangeTime = 0.0f;
    if (!scrollTicker) {
        OnTickerScrolled();
        return;
    }
    engine::Handle<RollWndLogic> self(this);
    scrollTicker([self] {
        if (auto* wheel = self.get()) wheel->OnTickerScrolled();
    });
}

void RollWndLogic::OnTickerScrolled() {
    Line1 = Line2;
    Line2 = NewTickerLine();
    ShowTicker();
    BarChangeTime = kTickerPause;
}

}  // namespace NxaNative::RedPacket
