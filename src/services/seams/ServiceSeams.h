#pragma once

// Temporary stand-ins for engine facilities that are not merged yet; replaced by the engine's
// clock and log once they land.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace NxaNative::Seams {

// Milliseconds since 1970-01-01 00:00 of the local clock.
std::int64_t NowLocalMs();
void SetNowLocalMs(std::int64_t ms);

void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
std::vector<std::string>& LoggedLines();

}  // namespace NxaNative::Seams
