/*
 * Remembers once-only keys without sending anything: ReportOnce adds a new key to the shared cache
 * and stores the whole list at once.
 */
#include "services/analytics/BaseAnalytics.h"

namespace NxaNative::Analytics {

std::map<std::string, std::int64_t> BaseAnalytics::timeSpanDic;
EventCache BaseAnalytics::eventCache;

void BaseAnalytics::ReportOnce(const std::string& key) {
    if (eventCache.Contains(key)) return;
    eventCache.events.push_back(key);
    SaveCache();
}

void BaseAnalytics::LoadCache() { eventCache.Load(kCacheKey); }

void BaseAnalytics::SaveCache() { eventCache.Save(kCacheKey); }

}  // namespace NxaNative::Analytics
