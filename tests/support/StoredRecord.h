#pragma once

#include <optional>
#include <string>

#include "engine/store/Json.h"
#include "engine/store/SettingsStore.h"

// The record of type T under `key` in the shared settings store, read back as the game reads it;
// nothing when the key is missing or its text does not parse.
template <class T>
std::optional<T> StoredRecord(const std::string& key) {
    return engine::Json::FromJson<T>(engine::SettingsStore::Shared().GetString(key));
}
