#pragma once

#include "engine/store/DataFolder.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/TempFolder.h"

// Points the process-wide settings store at a fresh folder for one test.
class TempSettings {
public:
    TempSettings() { Use(folder_.Path()); }
    ~TempSettings() {
        engine::SettingsStore::ResetShared();
        engine::DataFolder::ClearOverride();
    }
    TempSettings(const TempSettings&) = delete;
    TempSettings& operator=(const TempSettings&) = delete;

    engine::SettingsStore& Store() { return engine::SettingsStore::Shared(); }
    // Closes the store and opens the same file again, as a new run of the game would.
    void Reopen() { Use(folder_.Path()); }
    // Switches to another folder (another install).
    void Use(const std::filesystem::path& dir) {
        engine::SettingsStore::ResetShared();
        engine::DataFolder::SetOverride(dir);
    }
    const std::filesystem::path& Folder() const { return folder_.Path(); }

private:
    TempFolder folder_;
};
