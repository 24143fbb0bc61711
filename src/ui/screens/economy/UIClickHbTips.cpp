#include "ui/screens/economy/UIClickHbTips.h"

#include "economy/topbar/ClickHbTipsLogic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "ui/UIPopAnimate.h"

using NxaNative::RedPacket::ClickHbTipsLogic;

ClickHbTipsLogic& UIClickHbTips::logic() {
    auto* rules = GetComponent<ClickHbTipsLogic>();
    return rules ? *rules : gameObject().AddComponent<ClickHbTipsLogic>();
}

void UIClickHbTips::Awake() {
    ClickHbTipsLogic& rules = logic();
    engine::Handle<UIClickHbTips> self(this);
    rules.playOpen = [self] {
        if (self)
            if (auto* pop = self->GetComponent<UIPopAnimate>()) pop->OnPlayAnimationIn();
    };
    rules.playClose = [self] {
        if (self)
            if (auto* pop = self->GetComponent<UIPopAnimate>()) pop->OnPlayAnimationOut();
    };
}

void UIClickHbTips::Init() {
    transform().SetAsLastSibling();
    logic().Init();
}

void UIClickHbTips::OnClickClose(engine::Transform* trans) { logic().OnClickClose(trans ? &trans->gameObject() : nullptr); }
