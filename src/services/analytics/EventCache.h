#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace NxaNative::Analytics {

// The keys already reported once. JSON form: {"events":[…]}.
struct EventCache {
    std::vector<std::string> events;

    bool Contains(std::string_view key) const;
    // The settings store's copy under key; unreadable text keeps what is known.
    void Load(const std::string& key);
    void Save(const std::string& key) const;

    template <class V>
    void Members(V& v) {
        v("events", events);
    }
};

}  // namespace NxaNative::Analytics
