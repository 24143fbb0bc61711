#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "services/analytics/EventCache.h"
#include "services/analytics/IAnalytics.h"

namespace NxaNative::Analytics {

// The analytics service of this build: reports go nowhere; only the keys reported once are
// remembered, in the settings store under "BaseAnalytics", so they stay once-only per install.
class BaseAnalytics : public IAnalytics {
public:
    static constexpr const char* kCacheKey = "BaseAnalytics";

    void HighestLevel(int) override {}
    void HighestScore(int) override {}
    void LevelStart(int) override {}
    void LevelFail(int, int) override {}
    void LevelComplete(int, int) override {}
    void Report(const std::string&) override {}
    void Report(const std::string&, int) override {}
    void ReportOnce(const std::string& key) override;
    void TimerStart(const std::string&) override {}
    void TimerEnd(const std::string&) override {}
    void SendEventWithName(const std::string&) override {}

    // At start-up: the cache becomes the stored one (empty when the store holds none).
    static void LoadCache();
    static void SaveCache();
    static const EventCache& Cache() { return eventCache; }

private:
    static std::map<std::string, std::int64_t> timeSpanDic;
    static EventCache eventCache;
};

}  // namespace NxaNative::Analytics
