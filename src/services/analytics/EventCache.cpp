/*
 * Keeps a list of event keys and moves it to and from the settings store as JSON text.
 */
#include "services/analytics/EventCache.h"

#include <algorithm>

#include "engine/store/Json.h"
#include "engine/store/SettingsStore.h"

namespace NxaNative::Analytics {

bool EventCache::Contains(std::string_view key) const {
    return std::find(events.begin(), events.end(), key) != events.end();
}

void EventCache::Load(const std::string& key) {
    const std::string text = engine::SettingsStore::Shared().GetString(key);
    if (text.empty()) {
        events.clear();
        return;
    }
    // Parsing goes into a separate object that replaces this one only on success, so a failed
    // parse cannot leave a half-filled list.
    if (auto loaded = engine::Json::FromJson<EventCache>(text, key)) *this = std::move(*loaded);
}

void EventCache::Save(const std::string& key) const {
    engine::SettingsStore::Shared().SetString(key, engine::Json::ToJson(*this));
}

}  // namespace NxaNative::Analytics
