/*
 * Copies a stored record that cannot be read to a free backup key in the same store, leaving the
 * original key in place.
 */
#include "engine/store/StoredRecord.h"

#include "engine/core/Log.h"

namespace engine {

std::string StoredRecord::BackupKey(std::string_view key, int n) {
    return std::string(key) + ".unreadable-" + std::to_string(n);
}

std::optional<std::string> StoredRecord::KeepAside(SettingsStore& store, std::string_view key) {
    // An earlier backup is never overwritten: it may hold more progress than this one.
    int n = 1;
    while (store.HasKey(BackupKey(key, n))) ++n;
    // With backups 1 and 2 present the loop ends at n = 3; a gap left by a deleted backup is
    // filled first.
    const std::string backup = BackupKey(key, n);
    if (!store.CopyKey(key, backup)) {
        Log::Error(
            "{}: the stored record cannot be read and could not be copied aside; starting from the initial "
            "record",
            key);
        // Also reached when the key is absent, since CopyKey then returns false.
        return std::nullopt;
    }
    Log::Warning("{}: the stored record cannot be read; kept a copy under \"{}\" and started from the initial record",
                 key, backup);
    return backup;
}

}  // namespace engine
