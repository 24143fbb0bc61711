/*
 * Passes game events on to AnalyticsFacade and adds two things of its own: once-only keys and
 * timers. Both live in static members, shared by all instances. LoadCache has to run before the
 * first ReportOnce, because an unloaded list would let old keys be sent again and then be saved
 * over the stored ones.
 */
#include "services/analytics/ZorAnalytics.h"

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "services/analytics/AnalyticsFacade.h"

namespace NxaNative::Analytics {

std::map<std::string, std::int64_t> ZorAnalytics::timeSpanDic;
EventCache ZorAnalytics::eventCache;

void ZorAnalytics::HighestLevel(int level) { AnalyticsFacade::HighestLevel(level); }
void ZorAnalytics::HighestScore(int score) { AnalyticsFacade::HighestScore(score); }
void ZorAnalytics::LevelStart(int level) { AnalyticsFacade::LevelStart(level); }
void ZorAnalytics::LevelFail(int level, int score) { AnalyticsFacade::LevelFail(level, score); }
void ZorAnalytics::LevelComplete(int level, int score) { AnalyticsFacade::LevelComplete(level, score); }
void ZorAnalytics::Report(const std::string& key) { AnalyticsFacade::CustomerEvent(key); }
void ZorAnalytics::Report(const std::string& key, int value) { AnalyticsFacade::CustomerEvent(key, value); }

void ZorAnalytics::ReportOnce(const std::string& key) {
    if (eventCache.Contains(key)) return;
    AnalyticsFacade::CustomerEvent(key);
    eventCache.events.push_back(key);
    SaveCache();
}

// A difference of the wall clock: the same in local time as in UTC.
void ZorAnalytics::TimerStart(const std::string& key) { timeSpanDic[key] = engine::WallClock::NowMs(); }

// An unknown key reports nothing. With a start at 1000, calls at 4000 and 9000 report 3000 and
// 8000, since both measure from the same start.
void ZorAnalytics::TimerEnd(const std::string& key) {
    const auto it = timeSpanDic.find(key);
    if (it == timeSpanDic.end()) return;
    const int d = static_cast<int>(engine::WallClock::NowMs() - it->second);
    engine::Log::Info("{}> duration>{}", key, d);
    AnalyticsFacade::CustomerEvent(key, d);
}

void ZorAnalytics::LoadCache() { eventCache.Load(kCacheKey); }

void ZorAnalytics::SaveCache() { eventCache.Save(kCacheKey); }

}  // namespace NxaNative::Analytics
