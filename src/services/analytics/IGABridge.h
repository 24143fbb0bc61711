/*
 * Sets the calls that both the Java bridge and the do-nothing bridge implement, so callers need
 * not know which one runs. Scores are floats, matching the F in the Java descriptors.
 */
#pragma once

#include <string>

namespace NxaNative::Analytics {

// The publisher's analytics class, as AnalyticsFacade reaches it.
class IGABridge {
public:
    virtual ~IGABridge() = default;

    virtual void HighestLevel(int level) = 0;
    virtual void LevelStart(int level) = 0;
    virtual void Init() = 0;
    virtual void HighestScore(float score) = 0;
    virtual void LevelFail(int level, float score) = 0;
    virtual void LevelComplete(int level, float score) = 0;
    virtual void CustomerEvent(const std::string& key, int value) = 0;
    virtual void CustomerEvent(const std::string& key) = 0;
};

}  // namespace NxaNative::Analytics
