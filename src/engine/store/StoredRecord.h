#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/store/Json.h"
#include "engine/store/SettingsStore.h"

namespace engine {

// A JSON record kept under one settings key. A stored value that cannot be read as a record at
// all (not text, not a JSON object) or only in part (nested too deep, clamped) is logged and copied to a backup key
// before the caller goes on with its initial record, so nothing the player earned is lost without a trace.
class StoredRecord {
public:
    // The record under `key`; nothing when the key is absent or its value is unreadable.
    template <JsonRecord T>
    static std::optional<T> Load(SettingsStore& store, const std::string& key) {
        if (!store.HasKey(key)) return std::nullopt;
        const std::string text = store.GetString(key, "");
        // An empty text has always meant "no record yet".
        if (text.empty() && store.HoldsText(key)) return std::nullopt;
        std::optional<T> loaded;
        bool inPart = false;
        if (!text.empty()) loaded = Json::FromJson<T>(text, key, &inPart);
        // A text read only in part (a value cut or clamped) is kept whole beside the record too.
        if (!loaded || inPart) KeepAside(store, key);
        return loaded;
    }

    // Copies the value under `key`, whatever its SQL type, to BackupKey(key, n) with the first
    // free n; gives that key, or nothing when the copy failed (logged either way).
    static std::optional<std::string> KeepAside(SettingsStore& store, std::string_view key);
    static std::string BackupKey(std::string_view key, int n);
};

}  // namespace engine
