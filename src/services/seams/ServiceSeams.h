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

// A call made on the main loop after the given time; Tick advances that loop.
void RunLater(float seconds, std::function<void()> action);
void Tick(float seconds);
void ClearPending();

}  // namespace NxaNative::Seams
