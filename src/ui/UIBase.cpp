/*
 * Init refreshes the content before the entry animation starts, and Close plays the exit; without
 * a UIPopAnimate neither animation does anything.
 */
#include "ui/UIBase.h"

#include "engine/core/GameObject.h"
#include "ui/UIPopAnimate.h"

void UIBase::AnimateEnter() {
    if (auto* pop = GetComponent<UIPopAnimate>()) pop->OnPlayAnimationIn();
}

void UIBase::AnimateExit() {
    if (auto* pop = GetComponent<UIPopAnimate>()) pop->OnPlayAnimationOut();
}

void UIBase::Init() {
    Refresh();
    AnimateEnter();
}

void UIBase::Close() { AnimateExit(); }
