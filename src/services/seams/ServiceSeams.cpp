#include "services/seams/ServiceSeams.h"

namespace NxaNative::Seams {
namespace {
std::int64_t gNow = 0;
}

std::int64_t NowLocalMs() { return gNow; }
void SetNowLocalMs(std::int64_t ms) { gNow = ms; }

std::vector<std::string>& LoggedLines() {
    static std::vector<std::string> lines;
    return lines;
}
void LogInfo(std::string_view text) { LoggedLines().emplace_back(text); }
void LogWarning(std::string_view text) { LoggedLines().emplace_back(text); }

}  // namespace NxaNative::Seams
