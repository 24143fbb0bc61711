// The editor's whole-level paste ("粘贴全部"): PAIRS<TAB>SCRIPT<TAB>BOARD from the clipboard,
// taken by the editor panel and its board drawer as the author's tap would.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzQuiet.h"
#include "engine/core/BuildScope.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/store/DataFolder.h"
#include "play/UIEditMain.h"
#include "play/editor/BoardDrawer.h"

namespace {
engine::HeadlessPlatform* gPlatform = nullptr;
UIEditMain* gEditor = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzQuiet();
    // A folder that cannot be made: the settings store lives in memory, with no disk writes.
    engine::DataFolder::SetOverride("/proc/pairpath-fuzz/none");
    auto platform = std::make_unique<engine::HeadlessPlatform>();
    gPlatform = platform.get();
    engine::Platform::Install(std::move(platform));
    engine::BuildScope scope;
    engine::GameObject* panel = engine::GameObject::Create("EditMain");
    engine::GameObject* drawer = engine::GameObject::Create("BoardEdit");
    drawer->AddComponent<BoardDrawer>();
    gEditor = &panel->AddComponent<UIEditMain>();
    gEditor->rootBoardEdit = drawer;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gPlatform->SetClipboard(std::string(reinterpret_cast<const char*>(data), size));
    gEditor->OnButtonDown("paste_all");
    // What was taken is a board the editor can try: it reads as a board string.
    if (!UIEditMain::LastEditBoard.empty() && UIEditMain::LastEditBoard.find(':') == std::string::npos)
        __builtin_trap();
    return 0;
}
