#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace NxaNative::Analytics {

// The keys already reported once. JSON form: {"events":[…]}.
struct EventCache {
    std::vector<std::string> events;

    bool Contains(std::string_view key) const;

    template <class V>
    void Members(V& v) {
        v("events", events);
    }
};

}  // namespace NxaNative::Analytics
