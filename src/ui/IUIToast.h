#pragma once
// A window that shows the player a short line of text above every other window (the toast).
#include <string>

class IUIToast {
public:
    virtual ~IUIToast() = default;
    virtual void ShowMessage(const std::string& text) = 0;
};
