#include "engine/platform/web/BrowserStorage.h"

#include <emscripten.h>

#include "engine/store/SettingsStore.h"

namespace engine::web {
namespace {

// clang-format off
EM_JS(void, pp_save_file, (const char* path), {
    Module.pairpathSaveFile(UTF8ToString(path));
});
// clang-format on

}  // namespace

void BrowserStorage::SaveAfterEveryCommit() {
    SettingsStore::SetCommitListener([](const std::filesystem::path& file) { SaveFile(file); });
}

void BrowserStorage::SaveFile(const std::filesystem::path& file) { pp_save_file(file.string().c_str()); }

}  // namespace engine::web
