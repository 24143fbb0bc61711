#pragma once
#include "engine/core/Template.h"

namespace templates {

// UIWithdraw: a full page sliding in from the right: header with back and records, the balance
// card, four amount tabs, the rules, the withdraw button and the agreement line with its links.
class WithdrawTemplate {
public:
    static engine::GameObject* Make(engine::Transform* parent);
    static engine::Template Get() { return engine::Template("UIWithdraw", &Make); }
};

}  // namespace templates
