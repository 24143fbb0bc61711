#pragma once
// One picture of many boards: each board shrunk by a whole factor, in a grid, with a caption
// under each.
#include <string>
#include <vector>

#include "engine/media/Texture.h"

namespace engine::sdl {
class TtfFonts;
}

class ContactSheet {
public:
    static constexpr int kColumns = 12;
    static constexpr int kCaptionHeight = 30;
    static constexpr int kGap = 8;

    struct Cell {
        std::string caption;
        engine::Texture picture;  // empty: a board that could not be pictured
    };

    // Every `factor` x `factor` block of pixels averaged into one.
    static engine::Texture Shrink(const engine::Texture& picture, int factor);
    // Captions drawn with the game's text font; without fonts the cells go without captions.
    static engine::Texture Compose(const std::vector<Cell>& cells, int factor, engine::sdl::TtfFonts* fonts);
    // Where cell `index`'s picture starts on the sheet.
    static void CellOrigin(int index, int cellWidth, int cellHeight, int& x, int& y);
};
