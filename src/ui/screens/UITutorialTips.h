#pragma once
// The item tutorial the board opens at level 6; its callback stays for the next closing.
#include <functional>

#include "engine/core/Component.h"

class UITutorialTips : public engine::Component {
public:
    std::function<void()> onWindowClose;

    void Init(std::function<void()> callback);
    void Close();
};
