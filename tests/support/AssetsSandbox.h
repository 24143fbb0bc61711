#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/resources/AssetsFolder.h"
#include "engine/resources/Resources.h"
#include "support/TempFolder.h"

// Points the shared resources at a fresh temporary assets folder for one test.
class AssetsSandbox {
public:
    AssetsSandbox() {
        engine::Resources::ResetShared();
        engine::AssetsFolder::SetOverride(folder_.Path());
    }
    ~AssetsSandbox() {
        engine::Resources::ResetShared();
        engine::AssetsFolder::ClearOverride();
    }
    AssetsSandbox(const AssetsSandbox&) = delete;
    AssetsSandbox& operator=(const AssetsSandbox&) = delete;

    // Writes an asset file; `path` includes the extension ("config/GameConfig.json").
    void Put(const std::string& path, const std::string& bytes) {
        const std::filesystem::path file = folder_.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    const std::filesystem::path& Path() const { return folder_.Path(); }

private:
    TempFolder folder_;
};
