/*
 * Polls each frame whether the phone is held sideways and stops the time scale for as long as it
 * is.
 */
#include "ui/screens/UITurnPhone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"

using namespace engine;

void UITurnPhone::Update() { Show(Platform::Current().HeldSideways()); }

void UITurnPhone::OnDestroy() {
    // Gone while shown (the game quits sideways): the clock is given back as it was.
    if (showing_) Time::SetTimeScale(heldScale_);
}

void UITurnPhone::Show(bool show) {
    // Update calls this every frame: without this return a second sideways frame would store 0 in
    // heldScale_, and turning upright would restore 0.
    if (show == showing_) return;
    showing_ = show;
    if (show && !picture && makePicture) picture = makePicture();
    if (picture) picture->SetActive(show);
    if (show) {
        heldScale_ = Time::timeScale();
        Time::SetTimeScale(0);
        Log::Info("Held sideways: the game waits for the phone to be turned upright");
    } else {
        Time::SetTimeScale(heldScale_);
        Log::Info("Turned upright: the game goes on");
    }
}
