#pragma once
// A row of slots: maxCount of them shown, curCount filled; the bar widens with each slot.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

class UISwitchChild;

class UIAmountBar : public engine::Component {
public:
    engine::Handle<UISwitchChild> amountSwitchChild;
    engine::Handle<UISwitchChild> indexSwitchChild;
    float minWidth = 100;
    float offsetWidth = 40;
    int maxCountLimit = 10;

    int maxCount() const { return _maxCount; }
    // Clamped to 0..maxCountLimit; a change shows that many slots and resizes the bar.
    void SetMaxCount(int value);
    int curCount() const { return _curCount; }
    // Clamped to 0..maxCount.
    void SetCurCount(int value);
    engine::Vector3 GetChildPosition(int index) const;

private:
    int _maxCount = 10;
    int _curCount = 10;
};
