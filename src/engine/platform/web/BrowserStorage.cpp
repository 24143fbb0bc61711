/*
 * Copies settings files to the browser's lasting storage whenever the store commits. The commit
 * listener either saves at once or, between BeginFrame and EndFrame, queues the path for EndFrame
 * to save. Each save is timed, and the running totals are published to the page as "storeSaves".
 */
#include "engine/platform/web/BrowserStorage.h"

#include <emscripten.h>

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "engine/platform/web/BrowserPage.h"
#include "engine/store/SettingsStore.h"

namespace engine::web {
namespace {

// clang-format off
EM_JS(void, pp_save_file, (const char* path), {
    Module.pairpathSaveFile(UTF8ToString(path));
});
// clang-format on

bool gInFrame = false;
// A set, so a file committed five times in one frame is saved once.
std::set<std::string> gPending;

// What the saves cost the page, for the frame statistics' reader.
struct SaveTotals {
    long long count = 0;
    double ms = 0, worstMs = 0;
} gTotals;

}  // namespace

void BrowserStorage::SaveAfterEveryCommit() {
    SettingsStore::SetCommitListener([](const std::filesystem::path& file) {
        if (gInFrame) {
            gPending.insert(file.string());
        } else {
            SaveFile(file);
        }
    });
}

void BrowserStorage::SaveFile(const std::filesystem::path& file) {
    const double began = emscripten_get_now();
    pp_save_file(file.string().c_str());
    const double ms = emscripten_get_now() - began;
    ++gTotals.count;
    gTotals.ms += ms;
    gTotals.worstMs = std::max(gTotals.worstMs, ms);
    BrowserPage::Publish("storeSaves", fmt::format(R"({{"count":{},"totalMs":{:.3f},"worstMs":{:.3f}}})", gTotals.count,
                                                   gTotals.ms, gTotals.worstMs));
}

void BrowserStorage::BeginFrame() { gInFrame = true; }

void BrowserStorage::EndFrame() {
    gInFrame = false;
    // The queue is emptied before the first save, so the loop walks a set that nothing else can
    // change.
    for (const auto& file : std::exchange(gPending, {})) SaveFile(file);
}

}  // namespace engine::web
