#pragma once
// Fills the own object with maxCount copies of one item: a template, or the first child (which
// then counts as one of them).
#include "engine/core/Component.h"
#include "engine/core/Template.h"

class UILayoutFill : public engine::Component {
public:
    int maxCount = 8;
    engine::Template prefab;

protected:
    void Awake() override;
};
