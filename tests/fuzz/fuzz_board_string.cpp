// The board string as a level row or a paste gives it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "linkboard/BoardString.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto board = LinkSystem::BoardString::Parse(text);
    if (!board.ok()) {
        // A rejection is one line.
        if (board.error().find('\n') != std::string::npos) __builtin_trap();
        return 0;
    }
    if (board.width() < 1 || board.height() < 1 || board.width() > LinkSystem::BoardString::MaxWidth ||
        board.height() > LinkSystem::BoardString::MaxHeight)
        __builtin_trap();
    int tiles = 0;
    for (int x = -1; x <= board.width(); ++x)
        for (int y = -1; y <= board.height(); ++y) tiles += board.IsTile(x, y) ? 1 : 0;
    if (tiles != board.TileCount()) __builtin_trap();
    return 0;
}
