#pragma once

#include "services/analytics/IGABridge.h"

namespace NxaNative::Analytics {

// The desktop's analytics bridge when no Java VM runs: reports go nowhere.
class NullGABridge : public IGABridge {
public:
    void HighestLevel(int) override {}
    void LevelStart(int) override {}
    void Init() override {}
    void HighestScore(float) override {}
    void LevelFail(int, float) override {}
    void LevelComplete(int, float) override {}
    void CustomerEvent(const std::string&, int) override {}
    void CustomerEvent(const std::string&) override {}
};

}  // namespace NxaNative::Analytics
