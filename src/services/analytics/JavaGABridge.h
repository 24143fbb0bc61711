/*
 * Declares the bridge that GABridge uses when a Java VM runs; its calls hold no state and go to
 * one Java class.
 */
#pragma once

#include "services/analytics/IGABridge.h"

namespace NxaNative::Analytics {

// Static methods of com.logevent.ga.GameAnalyticsWrapper through the Java bridge.
class JavaGABridge : public IGABridge {
public:
    static constexpr const char* kClass = "com.logevent.ga.GameAnalyticsWrapper";

    void HighestLevel(int level) override;
    void LevelStart(int level) override;
    // Makes no Java call, so calling it or leaving it out changes nothing for this bridge.
    void Init() override {}
    void HighestScore(float score) override;
    void LevelFail(int level, float score) override;
    void LevelComplete(int level, float score) override;
    void CustomerEvent(const std::string& key, int value) override;
    void CustomerEvent(const std::string& key) override;
};

}  // namespace NxaNative::Analytics
