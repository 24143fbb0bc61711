/*
 * Plays the tips in and out and calls the stored callback at each closing.
 */
#include "ui/screens/UITutorialTips.h"

#include "engine/core/GameObject.h"
#include "ui/UIPopAnimate.h"

void UITutorialTips::Init(std::function<void()> callback) {
    onWindowClose = std::move(callback);
    if (auto* pop = GetComponent<UIPopAnimate>()) pop->PopStart();
}

void UITutorialTips::Close() {
    if (auto* pop = GetComponent<UIPopAnimate>()) pop->PopEnd();
    if (onWindowClose) {
        // Runs a copy, since the callback may replace the stored one.
        auto callback = onWindowClose;
        callback();
    }
}
