/*
 * Pure interface that keeps a window's entry animation apart from its exit.
 */
#pragma once
class IUIWindowAnimate {
public:
    virtual ~IUIWindowAnimate() = default;
    virtual void AnimateEnter() = 0;
    virtual void AnimateExit() = 0;
};
