/*
 * Looks a key up by exact, case-sensitive comparison, going through the list linearly.
 */
#include "services/analytics/EventCache.h"

#include <algorithm>

namespace NxaNative::Analytics {

bool EventCache::Contains(std::string_view key) const {
    return std::find(events.begin(), events.end(), key) != events.end();
}

}  // namespace NxaNative::Analytics
