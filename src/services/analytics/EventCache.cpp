#include "services/analytics/EventCache.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace NxaNative::Analytics {

bool EventCache::Contains(std::string_view key) const {
    return std::find(events.begin(), events.end(), key) != events.end();
}

std::string EventCache::ToJson() const { return nlohmann::ordered_json{{"events", events}}.dump(); }

bool EventCache::FromJson(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        spdlog::error("EventCache: stored text is not a JSON object; keeping the current cache");
        return false;
    }
    std::vector<std::string> loaded;
    if (const auto member = json.find("events"); member != json.end()) {
        if (!member->is_array()) {
            spdlog::warn("EventCache: member events is not an array; read as empty");
        } else {
            for (const auto& entry : *member) {
                if (entry.is_string()) {
                    loaded.push_back(entry.get<std::string>());
                } else {
                    spdlog::warn("EventCache: dropped an entry that is not a string");
                }
            }
        }
    }
    events = std::move(loaded);
    return true;
}

}  // namespace NxaNative::Analytics
