#pragma once

#include <functional>
#include <string>

namespace NxaNative::RedPacket {

// The withdrawal screen's rules: user id, balance, the two document links and the buttons.
// No money ever leaves the account; every withdrawal ends with a message.
class WithdrawLogic {
public:
    std::string moneyText, idText;
    // The agreement check box.
    bool userRuleToggle = false;

    std::function<void()> playOpen;
    // Plays the closing animation, then calls its argument.
    std::function<void(std::function<void()>)> playClose;

    void Init(std::function<void()> closeCallback);
    // "agreement", "privacy", "close", "record", "withdraw".
    void OnButtonDown(const std::string& type);
    void Close();

private:
    std::function<void()> onWindowClose;
};

}  // namespace NxaNative::RedPacket
