#pragma once
// Keeps a rolling number in step with the player's gold or cash.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class UIRollNumber;

class UIGoldBar : public engine::Component {
public:
    enum class Type { Gold = 0, Money = 1 };

    Type type = Type::Gold;
    engine::Handle<UIRollNumber> rollNumber;  // the first one below this object when unset
    int value = 0;
    float valueF = 0;

protected:
    void Awake() override;
    void Update() override;
};
