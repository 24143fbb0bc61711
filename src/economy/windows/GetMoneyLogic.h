#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/flow/Task.h"

namespace NxaNative::RedPacket {

// The money window's rules: the amount just credited, the new total, how far a withdrawal is,
// and the one-time collection that copies the service's total into the record. The window
// cannot close without being collected.
class GetMoneyLogic : public engine::Component {
public:
    static constexpr int kFlyingCoins = 10;

    std::string GetMoney_Txt, NowMoney_Txt, TxMoney_Txt;
    // The withdrawal progress panel, hidden until collected.
    bool txViewShown = false;
    bool hasClick = false;

    // Window effects, each optional.
    std::function<void()> playOpen;
    std::function<void()> playClose;
    std::function<void()> bringToFront;
    std::function<void(int count)> flyCoins;
    // The rolling number of the progress panel: a value, rolled to or set at once.
    std::function<void(float value, bool roll)> showTxMoney;

    void Init(float current, float total, std::function<void()> onWindowClose, bool showCardAd);
    void OnClickBtn();

    static std::string GetMoneyText(float current);
    static std::string NowMoneyText(float total);
    // "还差…元可提现": 100 − total, never below 0.01.
    static std::string TxMoneyText(float total);

private:
    engine::Task Collect();

    std::function<void()> onWindowClose;
};

}  // namespace NxaNative::RedPacket
