#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "services/analytics/EventCache.h"
#include "services/analytics/IAnalytics.h"

namespace NxaNative::Analytics {

// Analytics reported to the publisher's analytics class through AnalyticsFacade. The keys
// reported once are kept in the settings store under "ZorAnalytics"; timers measure in
// milliseconds of the UTC clock.
class ZorAnalytics : public IAnalytics {
public:
    static constexpr const char* kCacheKey = "ZorAnalytics";

    void HighestLevel(int level) override;
    void HighestScore(int score) override;
    void LevelStart(int level) override;
    void LevelFail(int level, int score) override;
    void LevelComplete(int level, int score) override;
    void Report(const std::string& key) override;
    void Report(const std::string& key, int value) override;
    void ReportOnce(const std::string& key) override;
    void TimerStart(const std::string& key) override;
    // Reports the time since the key's start; the start stays.
    void TimerEnd(const std::string& key) override;
    void SendEventWithName(const std::string&) override {}

    static void LoadCache();
    static void SaveCache();
    static const EventCache& Cache() { return eventCache; }

private:
    static std::map<std::string, std::int64_t> timeSpanDic;
    static EventCache eventCache;
};

}  // namespace NxaNative::Analytics
