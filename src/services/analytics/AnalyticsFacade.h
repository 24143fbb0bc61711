#pragma once

#include <string>

namespace NxaNative::Analytics {

// The publisher's analytics as ZorAnalytics calls it: each operation goes to GABridge, scores
// as floats.
class AnalyticsFacade {
public:
    static void HighestLevel(int level);
    static void LevelStart(int level);
    static void HighestScore(int score);
    static void LevelFail(int level, int score);
    static void LevelComplete(int level, int score);
    static void CustomerEvent(const std::string& key, int value);
    static void CustomerEvent(const std::string& key);
};

}  // namespace NxaNative::Analytics
