#pragma once

#include <string>
#include <vector>

#include "linkboard/LinkBoard.h"

// Boards drawn as text, top row first: '.' is an empty cell, any other character a tile whose
// match id is that character's code. Lets a test state a board and its expected result as
// pictures.
namespace BoardPicture {

inline std::string ToBoardString(const std::vector<std::string>& rows) {
    const int h = static_cast<int>(rows.size());
    const int w = h > 0 ? static_cast<int>(rows[0].size()) : 0;
    std::string text = std::to_string(w) + "x" + std::to_string(h) + ":";
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            text += rows[static_cast<std::size_t>(h - 1 - y)][static_cast<std::size_t>(x)] == '.' ? '0' : '1';
    return text;
}

// Builds the layout without dealing; ids come from the picture. Grid positions are set.
inline void Load(LinkSystem::LinkBoard& board, const std::vector<std::string>& rows) {
    board.InitLayout(ToBoardString(rows), {1, 1}, {0, 0});
    const int h = static_cast<int>(rows.size());
    board.Walk(
        [&](LinkSystem::ILinkSlot* slot, int x, int y) {
            slot->SetMatchId(
                static_cast<unsigned char>(rows[static_cast<std::size_t>(h - 1 - y)][static_cast<std::size_t>(x)]));
        },
        false);
    board.Refresh(true, 0);
}

// The board as drawn by Load: each occupied slot shows its id as a character.
inline std::vector<std::string> Render(const LinkSystem::LinkBoard& board) {
    const auto& grid = board.slotList();
    const int w = static_cast<int>(grid.size());
    const int h = w > 0 ? static_cast<int>(grid[0].size()) : 0;
    std::vector<std::string> rows(static_cast<std::size_t>(h), std::string(static_cast<std::size_t>(w), '.'));
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            const LinkSystem::ILinkSlot* slot = grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            if (slot != nullptr && !slot->IsEmpty())
                rows[static_cast<std::size_t>(h - 1 - y)][static_cast<std::size_t>(x)] =
                    static_cast<char>(slot->GetMatchId());
        }
    }
    return rows;
}

}  // namespace BoardPicture
