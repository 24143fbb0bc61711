#pragma once
// The result of a level: the failure panel (replay, home) or the success panel (next).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class UISwitchChild;

class UIGameResult : public engine::Component {
public:
    engine::Handle<UISwitchChild> switchChild;  // 0 failure, 1 success

    void Init(bool isWinner);
    void Close();
    // "replay", "home", "next".
    void OnButtonDown(const std::string& type);
};
