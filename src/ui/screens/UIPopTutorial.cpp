/*
 * Plays the pop-up in and out and calls its callback at closing.
 */
#include "ui/screens/UIPopTutorial.h"

#include "engine/core/GameObject.h"
#include "ui/UIPopAnimate.h"

void UIPopTutorial::Init(std::function<void()> callback) {
    onWindowClosed = std::move(callback);
    if (auto* pop = GetComponent<UIPopAnimate>()) pop->OnPlayAnimationIn();
}

void UIPopTutorial::Close() {
    if (auto* pop = GetComponent<UIPopAnimate>()) pop->OnPlayAnimationOut();
    // Taken out first, so a callback that calls Close or Init again isn't run twice or wiped.
    auto callback = std::move(onWindowClosed);
    onWindowClosed = nullptr;
    if (callback) callback();
}
