#pragma once

#include <filesystem>

namespace engine::web {

// The player's data folder lives on IDBFS: the page mounts it and loads it from IndexedDB before
// the game starts (page.js), and saves it again when the page is hidden or left.
class BrowserStorage {
public:
    // From now on, each committed settings store write also saves the store's file to IndexedDB
    // at once, in the same turn of the page, so closing the tab right after keeps it.
    static void SaveAfterEveryCommit();
    // Saves one file of the data folder to IndexedDB now.
    static void SaveFile(const std::filesystem::path& file);
};

}  // namespace engine::web
