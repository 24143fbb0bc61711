#pragma once

#include <string_view>

namespace NxaNative::Compliance {

// The state of the real-name window's form: which entry is valid, which error mark shows and
// whether the confirm button may be pressed. The window feeds it every change of its two text
// fields and draws what it answers. Only the verdicts are kept, never the texts.
class RealNameAuthForm {
public:
    // A fresh form: nothing valid, no error marks, confirm not clickable. The window clears its
    // text fields at the same time.
    void Reset();

    void OnNameChanged(std::string_view name);
    void OnIDCardChanged(std::string_view idCard);

    bool IsNameOk() const { return isNameOk; }
    bool IsIDCardOK() const { return isIDCardOK; }
    // A mark shows once its field was edited and while the entry is not valid.
    bool ShowErrorName() const { return nameEdited && !isNameOk; }
    bool ShowErrorIDCard() const { return idCardEdited && !isIDCardOK; }
    bool CanConfirm() const { return isNameOk && isIDCardOK; }

private:
    bool isNameOk = false;
    bool isIDCardOK = false;
    bool nameEdited = false;
    bool idCardEdited = false;
};

}  // namespace NxaNative::Compliance
