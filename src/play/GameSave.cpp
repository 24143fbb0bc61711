/*
 * Loads the player's progress, brings it into range before play uses it, and supplies a local-time
 * stamp.
 */
#include "play/GameSave.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/store/IntFloorClamp.h"

void GameSave::SaveData::KeepInRange(std::string_view key) {
    // The visitor passes over the fields listed in Members first; the level then gets its own
    // check, logged when it changes the value.
    engine::IntFloorClamp fit(key);
    Members(fit);
    if (const int fitted = FitLevel(level); fitted != level) {
        engine::Log::Warning("{}: level {} is out of range; set to {}", key, level, fitted);
        level = fitted;
    }
}

void GameSave::Load() {
    Instance()._Load("game", Instance()._save);
    Data().KeepInRange(StoreKey<SaveData>("game"));
}

// Empties the whole shared settings store, not just the "game" entry.
void GameSave::Init() { engine::SettingsStore::Shared().DeleteAll(); }

int64_t GameSave::GetTimeStamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The wall clock read as if it were UTC: the UTC instant shifted by the local offset.
    const auto sinceEpoch = duration_cast<duration<double, std::milli>>(now.time_since_epoch());
    // The offset is in seconds: at UTC+8, 28800 * 1000 adds 28,800,000 ms.
    const double ms = sinceEpoch.count() + static_cast<double>(local.tm_gmtoff) * 1000.0;
    return static_cast<int64_t>(std::llround(ms));
}
