/*
 * Connects the red packet offer to its rules component: Awake supplies the animations and the move
 * to the front, Init passes on the offer and fills in the texts, and both presses go to the rules.
 */
#include "ui/screens/economy/UIGetRedpacket.h"

#include "economy/windows/GetRedpacketLogic.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/UIPopAnimate.h"

namespace NxaNative::RedPacket {

GetRedpacketLogic& UIGetRedpacket::logic() {
    auto* rules = GetComponent<GetRedpacketLogic>();
    return rules ? *rules : gameObject().AddComponent<GetRedpacketLogic>();
}

void UIGetRedpacket::Awake() {
    GetRedpacketLogic& rules = logic();
    engine::Handle<UIGetRedpacket> self(this);
    rules.playOpen = UIPopAnimate::OpeningOf(*this);
    rules.playClose = UIPopAnimate::ClosingOf(*this);
    rules.bringToFront = [self] {
        if (self) self->transform().SetAsLastSibling();
    };
}

void UIGetRedpacket::Init(std::function<void(bool)> callback, const std::string& redPacketName, bool isFreeOpen) {
    GetRedpacketLogic& rules = logic();
    rules.Init(std::move(callback), redPacketName, isFreeOpen);
    // Taken from the rules after their Init, not from the argument, so the label shows the name as
    // they hold it.
    if (auto* t = redpacketNameText.get()) t->SetText(rules.redpacketNameText);
    if (auto* t = openHintText.get()) t->SetText(isFreeOpen ? "免费领取" : "看视频领取");
}

void UIGetRedpacket::OnClickOpenHB() { logic().OnClickOpenHB(); }

void UIGetRedpacket::OnClickX() { logic().OnClickX(); }

}  // namespace NxaNative::RedPacket
