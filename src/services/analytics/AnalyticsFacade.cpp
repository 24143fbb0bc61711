/*
 * Passes each analytics call on to whichever bridge GABridge::Instance() chose, and keeps no
 * state. Scores turn from int to float here because the bridge takes floats; a float holds whole
 * numbers exactly up to 16777216, so a score of 16777217 arrives as 16777216.
 */
#include "services/analytics/AnalyticsFacade.h"

#include "services/analytics/GABridge.h"

namespace NxaNative::Analytics {

void AnalyticsFacade::HighestLevel(int level) { GABridge::Instance().HighestLevel(level); }
void AnalyticsFacade::LevelStart(int level) { GABridge::Instance().LevelStart(level); }
void AnalyticsFacade::HighestScore(int score) { GABridge::Instance().HighestScore(static_cast<float>(score)); }

void AnalyticsFacade::LevelFail(int level, int score) {
    GABridge::Instance().LevelFail(level, static_cast<float>(score));
}

void AnalyticsFacade::LevelComplete(int level, int score) {
    GABridge::Instance().LevelComplete(level, static_cast<float>(score));
}

void AnalyticsFacade::CustomerEvent(const std::string& key, int value) {
    GABridge::Instance().CustomerEvent(key, value);
}
void AnalyticsFacade::CustomerEvent(const std::string& key) { GABridge::Instance().CustomerEvent(key); }

}  // namespace NxaNative::Analytics
