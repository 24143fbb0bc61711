#pragma once
// Turns one number into a pattern over a parent's children: one selected, the first n shown, or
// the first n hidden; counted from the last child when reversed. Derived classes draw each child.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class UISwitchBase : public engine::Component {
public:
    enum class MODE { SELECT_ONE = 0, DISPLAY_COUNT = 1, HIDE_COUNT = 2 };

    engine::Handle<engine::Transform> parent;  // the own transform when unset
    MODE mode = MODE::SELECT_ONE;
    bool isReverse = false;

    int index() const { return _index; }
    // Clamped to 0..children-1 when selecting one, 0..children when counting.
    void SetIndex(int index);
    int GetMaxIndex() const;

protected:
    void Awake() override;
    virtual void UpdateChild(engine::Transform& child, bool state) = 0;
    engine::Transform& Parent() const;

    int _index = 0;
};
