/*
 * Draws the sign-in board from a rules object that holds the day cells, the button's state and the
 * signed count. Init, Refresh, SignDay and button presses go to the rules first and then to Show.
 * Show also runs every frame from LateUpdate, so a change in the record needs no notice to reach
 * the screen.
 */
#include "ui/screens/economy/UIDailyBoard.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/behaviours/BhvSine.h"
#include "ui/UIPopAnimate.h"
#include "ui/widgets/UIGrayEffect.h"

namespace NxaNative::RedPacket {
namespace {

void SetLabel(engine::Transform* parent, const char* path, const std::string& text) {
    engine::Transform* t = parent ? parent->Find(path) : nullptr;
    if (t == nullptr) return;
    if (auto* label = t->gameObject().GetComponentInChildren<engine::Text>(true)) label->SetText(text);
}

}  // namespace

void UIDailyBoard::Awake() {
    logic_.playOpen = UIPopAnimate::OpeningOf(*this);
    logic_.playClose = UIPopAnimate::ClosingOf(*this);
}

void UIDailyBoard::Init() {
    // A window made earlier may sit under windows made since (the HUD of a level).
    transform().SetAsLastSibling();
    logic_.Init();
    Show();
}

void UIDailyBoard::Refresh() {
    logic_.Refresh();
    Show();
}

void UIDailyBoard::SignDay() {
    logic_.SignDay();
    Show();
}

void UIDailyBoard::OnButtonDown(const std::string& type) {
    logic_.OnButtonDown(type);
    Show();
}

void UIDailyBoard::Show() {
    // The record may have changed under the board (a video answered, the check restarted the cycle).
    logic_.Refresh();
    if (engine::Transform* cells = layout.get()) {
        int i = 0;
        for (engine::Transform* cell : cells->GetChildren()) {
            // Cells in the scene and days in the rules may differ in number: spare cells keep
            // their look and spare days aren't drawn.
            if (i >= static_cast<int>(logic_.days.size())) break;
            const DailyBoardLogic::DayCell& day = logic_.days[i++];
            SetLabel(cell, "Text", day.text);
            if (engine::Transform* tick = cell->Find("Sign")) tick->gameObject().SetActive(day.signShown);
        }
    }
    if (engine::Button* button = signButton.get()) {
        SetLabel(&button->transform(), "label", logic_.signButtonText);
        button->SetInteractable(logic_.signButtonInteractable);
    }
    // Acts only on a change, as this runs every frame. pulsing_ begins true, so a first false
    // switches the pulse off and puts the button back to full size, wherever the pulse had left
    // it.
    if (BhvSine* pulse = signPulse.get(); pulse && pulsing_ != logic_.signPulse) {
        pulsing_ = logic_.signPulse;
        pulse->SetEnabled(pulsing_);
        if (!pulsing_) pulse->transform().SetLocalScale({1, 1, 1});
    }
    if (UIGrayEffect* grey = signEffect.get()) {
        // Both factors move together, 1 for the grey look and 0 for the plain one.
        grey->SetEffectFactor(logic_.signEffect ? 1.0f : 0.0f);
        grey->SetColorFactor(logic_.signEffect ? 1.0f : 0.0f);
    }
    if (auto* t = signAmountText.get()) t->SetText(logic_.signAmountText);
}

}  // namespace NxaNative::RedPacket
