#pragma once

#include <filesystem>

#include "engine/store/DataFolder.h"
#include "engine/store/SettingsStore.h"
#include "support/TempFolder.h"

// Points the shared settings store at a fresh temporary folder for one test.
class SharedStoreSandbox {
public:
    SharedStoreSandbox() { Use(folder_.Path()); }
    ~SharedStoreSandbox() {
        engine::SettingsStore::ResetShared();
        engine::DataFolder::ClearOverride();
    }
    SharedStoreSandbox(const SharedStoreSandbox&) = delete;
    SharedStoreSandbox& operator=(const SharedStoreSandbox&) = delete;

    engine::SettingsStore& Store() { return engine::SettingsStore::Shared(); }
    // Closes the store and opens this folder's file again, as a new run of the game would.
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

// The name the service tests know it by.
using TempSettings = SharedStoreSandbox;
