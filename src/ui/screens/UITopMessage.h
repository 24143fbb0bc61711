#pragma once
// The toast: a short text that pops up above every window for 2 s. A new message restarts it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "ui/IUIToast.h"

class UITopMessage : public engine::Component, public IUIToast {
public:
    engine::Handle<engine::Transform> message;

    void ShowMessage(const std::string& text) override;
};
