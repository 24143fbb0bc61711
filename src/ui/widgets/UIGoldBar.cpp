/*
 * Polls the balance every frame and starts a roll only when it differs from the last one seen.
 */
#include "ui/widgets/UIGoldBar.h"

#include "engine/core/GameObject.h"
#include "ui/UIEconomy.h"
#include "ui/UIGameFlow.h"
#include "ui/widgets/UIRollNumber.h"

void UIGoldBar::Awake() {
    if (!rollNumber) rollNumber = GetComponentInChildren<UIRollNumber>(true);
}

void UIGoldBar::Update() {
    UIRollNumber* roll = rollNumber.get();
    if (roll == nullptr) return;
    if (type == Type::Money) {
        const float money = UIEconomy::Money();
        // The stored value starts at 0 by default, so an opening balance of 0 starts no roll.
        if (money != valueF) {
            valueF = money;
            roll->ScrollTo(valueF);
        }
    } else {
        const int gold = UIGameFlow::PlayerGold();
        if (gold != value) {
            value = gold;
            roll->ScrollTo(static_cast<float>(value));
        }
    }
}
