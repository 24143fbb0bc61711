/*
 * Polls the balance each frame and calls ScrollTo just when it differs from the last one seen, so
 * an unchanged balance never restarts the roll.
 */
#include "ui/widgets/UIGoldBar.h"

#include "engine/core/GameObject.h"
#include "play/GameSave.h"
#include "ui/UIEconomy.h"
#include "ui/widgets/UIRollNumber.h"

void UIGoldBar::Awake() {
    if (!rollNumber) rollNumber = GetComponentInChildren<UIRollNumber>(true);
}

void UIGoldBar::Update() {
    UIRollNumber* roll = rollNumber.get();
    if (roll == nullptr) return;
    if (type == Type::Money) {
        const float money = UIEconomy::Money();
        // An exact comparison works because valueF is a copy of the last reading.
        if (money != valueF) {
            valueF = money;
            roll->ScrollTo(valueF);
        }
    } else {
        const int gold = GameSave::Data().gold;
        if (gold != value) {
            value = gold;
            roll->ScrollTo(static_cast<float>(value));
        }
    }
}
