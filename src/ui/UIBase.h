#pragma once
// A window that opens and closes through the UIPopAnimate on its object, when it has one.
#include "engine/core/Component.h"

class UIBase : public engine::Component {
public:
    virtual void Close();
    virtual void Refresh() {}

protected:
    UIBase() = default;
    virtual void AnimateEnter();
    virtual void AnimateExit();
    virtual void Init();
};
