#pragma once

#include <filesystem>

namespace engine::web {

// The player's data folder lives on IDBFS: the page mounts it and loads it from IndexedDB before
// the game starts (page.js), and saves it again when the page is hidden or left.
class BrowserStorage {
public:
    // From now on, each committed settings store write also saves the store's file to IndexedDB.
    // Writes made during a frame are saved together once it ends, still in the same turn of the
    // page (so closing the tab right after keeps them); a write outside a frame is saved at once.
    static void SaveAfterEveryCommit();
    // Saves one file of the data folder to IndexedDB now.
    static void SaveFile(const std::filesystem::path& file);

    // The browser's main loop brackets each frame with these.
    static void BeginFrame();
    static void EndFrame();
};

}  // namespace engine::web
