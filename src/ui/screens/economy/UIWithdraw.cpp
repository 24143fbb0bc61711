/*
 * Connects the withdrawal screen to its rules: Init sets the animations, starts the rules and
 * copies their id and balance texts.
 */
#include "ui/screens/economy/UIWithdraw.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/UIPopAnimate.h"

namespace NxaNative::RedPacket {

void UIWithdraw::Init(std::function<void()> closeCallback) {
    transform().SetAsLastSibling();
    // Both animations are set before logic_.Init, so the rules have them from the start.
    logic_.playOpen = UIPopAnimate::OpeningOf(*this);
    logic_.playClose = UIPopAnimate::ClosingThenOf(*this);
    logic_.Init(std::move(closeCallback));
    if (auto* t = idText.get()) t->SetText(logic_.idText);
    if (auto* t = moneyText.get()) t->SetText(logic_.moneyText);
}

void UIWithdraw::OnButtonDown(const std::string& type) {
    // The rules hold their own copy of the agreement flag, so it is refreshed before each press is
    // handled.
    if (const engine::Toggle* box = userRuleToggle.get()) logic_.userRuleToggle = box->isOn();
    logic_.OnButtonDown(type);
}

void UIWithdraw::Close() { logic_.Close(); }

}  // namespace NxaNative::RedPacket
