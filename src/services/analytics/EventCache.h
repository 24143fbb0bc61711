#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace NxaNative::Analytics {

// The keys already reported once. JSON form: {"events":[…]}.
class EventCache {
public:
    std::vector<std::string> events;

    bool Contains(std::string_view key) const;
    std::string ToJson() const;
    // Replaces the content with the record in text; text that is no such record leaves the
    // cache as it is (and logs why). Entries that are not strings are dropped.
    bool FromJson(std::string_view text);
};

}  // namespace NxaNative::Analytics
