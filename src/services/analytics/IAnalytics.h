#pragma once

#include <string>

namespace NxaNative::Analytics {

// Game events: level start, fail and completion, and keyed button and reward events.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void HighestLevel(int level) = 0;
    virtual void HighestScore(int score) = 0;
    virtual void LevelStart(int level) = 0;
    virtual void LevelFail(int level, int score) = 0;
    virtual void LevelComplete(int level, int score) = 0;
    virtual void Report(const std::string& key) = 0;
    virtual void Report(const std::string& key, int value) = 0;
    // Reported at most once per install.
    virtual void ReportOnce(const std::string& key) = 0;
    virtual void TimerStart(const std::string& key) = 0;
    virtual void TimerEnd(const std::string& key) = 0;
    virtual void SendEventWithName(const std::string& key) = 0;
};

}  // namespace NxaNative::Analytics
