// A level's movement script run on a board: the first line is the board string, the rest the
// script. At most kSteps steps run, as after so many matches; a hang is the fuzzer's timeout.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzQuiet.h"
#include "linkboard/LinkBoard.h"

namespace {
constexpr int kSteps = 40;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzQuiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const size_t split = text.find('\n');
    const std::string_view boardText = text.substr(0, split);
    const std::string_view script = split == std::string_view::npos ? std::string_view{} : text.substr(split + 1);
    LinkSystem::LinkBoard board;
    if (!board.Init(boardText, 4, {700, 900}, {0, 0})) return 0;
    board.SetupBoardCommand(script);
    const int tiles = static_cast<int>(board.GetSlots(false).size());
    for (int step = 0; step < kSteps; ++step) {
        board.CheckMoveCommand();
        // Moving tiles around never makes or loses one.
        if (static_cast<int>(board.GetSlots(false).size()) != tiles) __builtin_trap();
    }
    return 0;
}
