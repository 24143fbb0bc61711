/*
 * Connects the two input fields to the form that judges them and shows its verdicts on the error
 * marks and the confirm button. Awake attaches the listeners; each edit goes to the form and then
 * to ShowVerdicts. Init must begin each opening, as it lifts the closing flag that Close sets.
 */
#include "services/compliance/UIPopRealNameAuth.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "ui/UIPopAnimate.h"

using namespace engine;

void UIPopRealNameAuth::Awake() {
    // Listeners hold a handle instead of this, so an edit arriving after the window is destroyed
    // finds null and does nothing.
    Handle<UIPopRealNameAuth> self(this);
    if (InputField* field = inputFieldName.get())
        field->onValueChanged().AddListener([self](const std::string& text) {
            if (UIPopRealNameAuth* w = self.get()) w->OnNameChanged(text);
        });
    if (InputField* field = inputFieldIDCard.get())
        field->onValueChanged().AddListener([self](const std::string& text) {
            if (UIPopRealNameAuth* w = self.get()) w->OnIDCardChanged(text);
        });
}

void UIPopRealNameAuth::Init(std::function<void()> onClose) {
    onWindowClose = std::move(onClose);
    // Has to precede ShowVerdicts, which keeps the confirm button off while closing is set.
    closing = false;
    ClearFields();
    form.Reset();
    ShowVerdicts();
    if (auto* pop = GetComponent<UIPopAnimate>()) pop->OnPlayAnimationIn();
}

void UIPopRealNameAuth::Close() {
    // One pass per opening, however often the button is pressed while the window leaves.
    if (closing) return;
    closing = true;
    if (Button* yes = buttonYes.get()) yes->SetInteractable(false);
    // Taken out of the member first, so a callback that opens the window again through Init can
    // store a new one without it being wiped.
    auto callback = std::move(onWindowClose);
    onWindowClose = nullptr;
    ClearFields();
    form.Reset();
    auto* pop = GetComponent<UIPopAnimate>();
    if (pop == nullptr) {
        if (callback) callback();
        return;
    }
    // Handed over before the exit animation starts, so the callback is in place when the animation
    // ends.
    pop->callbackAction = std::move(callback);
    pop->OnPlayAnimationOut();
}

void UIPopRealNameAuth::OnNameChanged(const std::string& text) {
    if (closing) return;
    form.OnNameChanged(text);
    ShowVerdicts();
}

void UIPopRealNameAuth::OnIDCardChanged(const std::string& text) {
    if (closing) return;
    form.OnIDCardChanged(text);
    ShowVerdicts();
}

void UIPopRealNameAuth::ShowVerdicts() {
    if (GameObject* mark = errorName.get()) mark->SetActive(form.ShowErrorName());
    if (GameObject* mark = errorIDCard.get()) mark->SetActive(form.ShowErrorIDCard());
    if (Button* yes = buttonYes.get()) yes->SetInteractable(!closing && form.CanConfirm());
}

void UIPopRealNameAuth::ClearFields() {
    // Setting the text raises no change event, so callers reset the form themselves.
    if (InputField* field = inputFieldName.get()) field->SetTextWithoutNotify("");
    if (InputField* field = inputFieldIDCard.get()) field->SetTextWithoutNotify("");
}
