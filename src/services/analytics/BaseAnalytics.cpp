/*
 * Remembers which once-only keys were reported and sends nothing. ReportOnce() adds a new key to
 * the static cache and stores the whole list at once. LoadCache() has to run first, since a save
 * from an unloaded cache would replace the stored keys.
 */
#include "services/analytics/BaseAnalytics.h"

#include "engine/store/Json.h"
#include "engine/store/SettingsStore.h"

namespace NxaNative::Analytics {

std::map<std::string, std::int64_t> BaseAnalytics::timeSpanDic;
EventCache BaseAnalytics::eventCache;

void BaseAnalytics::ReportOnce(const std::string& key) {
    if (eventCache.Contains(key)) return;
    eventCache.events.push_back(key);
    SaveCache();
}

void BaseAnalytics::LoadCache() {
    const std::string text = engine::SettingsStore::Shared().GetString(kCacheKey);
    if (text.empty()) {
        eventCache = EventCache{};
        return;
    }
    // Unreadable text keeps what is known.
    if (auto loaded = engine::Json::FromJson<EventCache>(text, kCacheKey)) eventCache = std::move(*loaded);
}

void BaseAnalytics::SaveCache() {
    engine::SettingsStore::Shared().SetString(kCacheKey, engine::Json::ToJson(eventCache));
}

}  // namespace NxaNative::Analytics
