#pragma once

#include "engine/store/DataFolder.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/TempFolder.h"

// Points the shared settings store at a fresh temporary folder for one test.
class SharedStoreSandbox {
public:
    SharedStoreSandbox() {
        engine::SettingsStore::ResetShared();
        engine::DataFolder::SetOverride(folder_.Path());
    }
    ~SharedStoreSandbox() {
        engine::SettingsStore::ResetShared();
        engine::DataFolder::ClearOverride();
    }
    SharedStoreSandbox(const SharedStoreSandbox&) = delete;
    SharedStoreSandbox& operator=(const SharedStoreSandbox&) = delete;

    engine::SettingsStore& Store() { return engine::SettingsStore::Shared(); }
    // Closes the store so that the next access reads the file again, as a new process would.
    void Reopen() { engine::SettingsStore::ResetShared(); }

private:
    TempFolder folder_;
};
