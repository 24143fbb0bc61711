/*
 * Settles which RewardServiceKind is in force and keeps it in one variable that Current reads.
 * Choose prefers the caller's request, then the stored setting, then Local, and also ends at Local
 * when the Java VM does not start.
 */
#include "services/startup/RewardServiceChoice.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "services/ads/sdk/ZorSdkVm.h"

namespace NxaNative {
namespace {

RewardServiceKind current = RewardServiceKind::Local;

}  // namespace

std::optional<RewardServiceKind> RewardServiceChoice::Parse(std::string_view text) {
    if (text == "local") return RewardServiceKind::Local;
    if (text == "sdk") return RewardServiceKind::Sdk;
    return std::nullopt;
}

RewardServiceKind RewardServiceChoice::Choose(std::optional<RewardServiceKind> requested) {
    if (!requested) {
        const std::string stored = engine::SettingsStore::Shared().GetString(kSettingKey);
        requested = Parse(stored);
        // Parse matches exactly: a stored "SDK" gives nothing, is warned about and ends as Local,
        // while an empty setting ends as Local without a warning.
        if (!requested && !stored.empty())
            engine::Log::Warning("Setting {} is \"{}\", not local or sdk; using local", kSettingKey, stored);
    }
    current = requested.value_or(RewardServiceKind::Local);
    if (current == RewardServiceKind::Sdk) {
        if (ZOR::ZorSdkVm::Start()) {
            engine::Log::Info("Reward service: the SDK over the Java bridge");
        } else {
            engine::Log::Error("Reward service: the SDK needs a Java VM; using the local service");
            // Put back so that later calls of Current agree with the fallback.
            current = RewardServiceKind::Local;
        }
    }
    return current;
}

RewardServiceKind RewardServiceChoice::Current() { return current; }

void RewardServiceChoice::Set(RewardServiceKind kind) { current = kind; }

}  // namespace NxaNative
