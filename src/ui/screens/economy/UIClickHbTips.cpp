/*
 * Connects the tips window to its rules component: Awake gives the rules the opening and closing
 * animations, and Init and the close press are passed on to them.
 */
#include "ui/screens/economy/UIClickHbTips.h"

#include "economy/topbar/ClickHbTipsLogic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "ui/UIPopAnimate.h"

using NxaNative::RedPacket::ClickHbTipsLogic;

// Adds the component when none is found, so callers needn't check for null.
ClickHbTipsLogic& UIClickHbTips::logic() {
    auto* rules = GetComponent<ClickHbTipsLogic>();
    return rules ? *rules : gameObject().AddComponent<ClickHbTipsLogic>();
}

void UIClickHbTips::Awake() {
    ClickHbTipsLogic& rules = logic();
    rules.playOpen = UIPopAnimate::OpeningOf(*this);
    rules.playClose = UIPopAnimate::ClosingOf(*this);
}

void UIClickHbTips::Init() {
    transform().SetAsLastSibling();
    logic().Init();
}

void UIClickHbTips::OnClickClose(engine::Transform* trans) {
    logic().OnClickClose(trans ? &trans->gameObject() : nullptr);
}
