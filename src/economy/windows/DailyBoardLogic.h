#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace NxaNative::RedPacket {

// The seven-day sign-in board: a tick per signed day and the sign button, which costs a
// rewarded video that also pays cash through the money window.
class DailyBoardLogic {
public:
    struct DayCell {
        std::string text;  // "第一天" …
        bool signShown = false;
    };

    std::array<DayCell, 7> days;
    std::string signButtonText;
    bool signButtonInteractable = true;
    bool signPulse = true;
    // The button's grey effect, on once signed.
    bool signEffect = false;
    std::string signAmountText;

    std::function<void()> playOpen;
    std::function<void()> playClose;

    void Init();
    void Refresh();
    void SignDay();
    // "sign" and "close".
    void OnButtonDown(const std::string& type);

private:
    std::shared_ptr<DailyBoardLogic*> self_ = std::make_shared<DailyBoardLogic*>(this);
};

}  // namespace NxaNative::RedPacket
