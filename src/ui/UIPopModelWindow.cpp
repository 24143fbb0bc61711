/*
 * Fills a message box and plays its opening and closing through the UIPopAnimate on the same
 * object; without one, the texts and the callback still work.
 */
#include "ui/UIPopModelWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/UIPopAnimate.h"

void UIPopModelWindow::Init(std::function<void()> callback, const std::string& title, const std::string& content) {
    onWindowClose = std::move(callback);
    if (auto* t = titleText.get()) t->SetText(title);
    if (auto* t = contentText.get()) t->SetText(content);
    if (auto* pop = GetComponent<UIPopAnimate>()) pop->OnPlayAnimationIn();
}

void UIPopModelWindow::Close() {
    if (auto* pop = GetComponent<UIPopAnimate>()) pop->OnPlayAnimationOut();
    if (onWindowClose) {
        // Calling a copy lets the callback call Init, which overwrites onWindowClose, without
        // destroying the function being run.
        auto callback = onWindowClose;  // kept: the box may be shown again with the same one
        callback();
    }
}
