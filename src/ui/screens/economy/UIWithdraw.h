#pragma once
// The withdrawal screen over its rules: user id, balance, amount tabs, the agreement box and the
// document links. Every withdrawal ends with a message.
#include <functional>
#include <string>

#include "economy/windows/WithdrawLogic.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace NxaNative::RedPacket {

class UIMoneySelectionTab;

class UIWithdraw : public engine::Component {
public:
    engine::Handle<UIMoneySelectionTab> moneyLayout;
    engine::Handle<engine::Toggle> userRuleToggle;
    engine::Handle<engine::Text> moneyText;
    engine::Handle<engine::Text> idText;

    void Init(std::function<void()> closeCallback);
    // "agreement", "privacy", "close", "record", "withdraw".
    void OnButtonDown(const std::string& type);
    void Close();

    const WithdrawLogic& logic() const { return logic_; }

private:
    WithdrawLogic logic_;
};

}  // namespace NxaNative::RedPacket
