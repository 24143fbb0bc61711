#pragma once
// The first-play tutorial pop-up; its callback runs once, when it is closed.
#include <functional>

#include "engine/core/Component.h"

class UIPopTutorial : public engine::Component {
public:
    std::function<void()> onWindowClosed;

    void Init(std::function<void()> callback);
    void Close();
};
