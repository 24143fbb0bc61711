#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "economy/data/LotteryStage.h"
#include "engine/core/Component.h"
#include "engine/flow/Task.h"

namespace engine {
class GameObject;
}

namespace NxaNative::RedPacket {

// The lottery wheel's rules and its spin, apart from how the window draws them: free and video
// spins, the table the bar levels choose, the prizes, the two bars and the winners ticker. The
// window copies the texts and fills into its labels and images and supplies the effects.
class RollWndLogic : public engine::Component {
public:
    // A spin is free while more than this many are left.
    static constexpr int FreeCountCod = 8;
    static inline const std::array<std::string, 2> ID_Money = {"获得华为 P40 Pro一台", "提现100元现金"};
    static constexpr float kTickerPause = 5.0f;

    // The eight segment highlights, by prize value.
    std::vector<engine::GameObject*> Choose_img;
    float RotateTime = 0.1f;
    std::function<void()> onWindowClose;

    // What the window shows.
    std::string HB_Txt, Phone_Txt, GetTxtBar, CanClickIndex;
    float HB_fill = 0.0f, Phone_fill = 0.0f;
    int ClickRollImg = 0;   // 0 free, 1 video
    int coinTarget = 0;     // the coin counter's target (the player's gold)
    bool OnRotate = false;  // a spin request is in progress
    float BarChangeTime = 0.0f;
    int bandChossIndex = 0;  // highlight left by the last spin
    std::string Line1, Line2;

    // Window effects; each may be left empty.
    std::function<void()> playOpen;
    // Plays the closing animation, then calls its argument.
    std::function<void(std::function<void()>)> playClose;
    std::function<void(int segment)> flyHB, flyPhone;
    // Tweens the ticker up, then calls its argument.
    std::function<void(std::function<void()>)> scrollTicker;

    void Init(std::function<void()> closeCallback);
    void Refresh();
    void OnClickLottery();
    void OnClickTx();
    void OnClickShouHuo();
    void OnButtonDown(const std::string& type);

    // The prize index of a spin, by the bar levels.
    static int RollNub();
    // The table the bar levels choose; nullptr when every spin must give nothing.
    static const std::vector<LotteryStage>* ChooseTable(float hbCash, int phoneFrag);
    static int Rand(const std::vector<LotteryStage>& list);
    // The draw for a given r in 1..100.
    static int Rand(const std::vector<LotteryStage>& list, int r);

    static float GetHbCash();
    static void SetHbCash(float value);
    static int GetPhoneFrag();
    static void SetPhoneFrag(int value);
    static void AddHBNub(float value);
    static void AddPhoneNub(int value);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Task Spin(int target);
    void BeginSpin();
    // Credits the prize to the record; with effects also flies it and shows its message.
    void Award(int kind, bool effects);
    static void Credit(int kind);
    void UpdateCountText();
    void UpdateButtonLook();
    void SetHighlight(int index, bool shown);
    void BuildTicker();
    void ScrollTicker();
    void OnTickerScrolled();
    void ShowTicker();
    static std::string NewTickerLine();

    int pendingAward_ = -1;  // the prize of the spin under way
};

}  // namespace NxaNative::RedPacket
