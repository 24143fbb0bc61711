#pragma once
// The real-name window: the player types a Chinese name and a resident identity number; the
// confirm button works only while both are valid, and closing it tells the real-name check that
// this install passed. The texts stay in the two fields while the window is up and are cleared
// when it opens and when it closes: nothing of them is logged, stored or sent.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "services/compliance/IRealNameAuthWindow.h"
#include "services/compliance/RealNameAuthForm.h"

namespace engine {
class Button;
class GameObject;
class InputField;
}  // namespace engine

class UIPopRealNameAuth : public engine::Component, public NxaNative::Compliance::IRealNameAuthWindow {
public:
    std::function<void()> onWindowClose;
    engine::Handle<engine::InputField> inputFieldName;
    engine::Handle<engine::InputField> inputFieldIDCard;
    engine::Handle<engine::GameObject> errorName;
    engine::Handle<engine::GameObject> errorIDCard;
    engine::Handle<engine::Button> buttonYes;

    void Init(std::function<void()> onClose) override;
    // The confirm button: the closing animation, then the callback once.
    void Close();

    bool isNameOk() const { return form.IsNameOk(); }
    bool isIDCardOK() const { return form.IsIDCardOK(); }

protected:
    void Awake() override;

private:
    void OnNameChanged(const std::string& text);
    void OnIDCardChanged(const std::string& text);
    void ShowVerdicts();
    void ClearFields();

    NxaNative::Compliance::RealNameAuthForm form;
    bool closing = false;
};
