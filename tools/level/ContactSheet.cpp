/*
 * Lays many board pictures out on one opaque sheet. Compose first shrinks every picture to learn
 * the largest width and height, which become the size of all cells, then sizes and fills the
 * sheet, and last copies each picture to its CellOrigin and draws the caption below. The copy
 * overwrites the backdrop, while caption text is blended over it, so the fill has to come first.
 */
#include "level/ContactSheet.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/media/sdl/TtfFonts.h"

namespace {

constexpr std::uint8_t kBackdrop[4] = {28, 16, 14, 255};

// Lays a colour over a pixel by its alpha, rounding to nearest: 255 at alpha 128 over 28 gives
// (32640 + 3556 + 127) / 255 = 142. Points off the sheet are ignored, and the result is opaque
// whatever the source alpha.
void Blend(engine::Texture& sheet, int x, int y, const std::uint8_t rgba[4]) {
    if (x < 0 || y < 0 || x >= sheet.width || y >= sheet.height) return;
    std::uint8_t* p = &sheet.pixels[(static_cast<size_t>(y) * sheet.width + x) * 4];
    const int a = rgba[3];
    for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>((rgba[c] * a + p[c] * (255 - a) + 127) / 255);
    p[3] = 255;
}

void Caption(engine::Texture& sheet, int x, int y, int width, const std::string& text, engine::sdl::TtfFonts* fonts) {
    if (!fonts || text.empty()) return;
    TTF_Font* font = fonts->Text(nullptr, 20, true, false);
    if (!font) return;
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 233, 166, 255});
    if (!drawn) return;
    // On little-endian machines this format lies in memory as R, G, B, A, the byte order Blend
    // reads.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) return;
    // Text 120 wide in a cell of 200 starts 40 pixels in; text wider than the cell starts at x and
    // is cut off at the cell's width.
    const int left = x + std::max(0, (width - rgba->w) / 2);
    const int top = y + std::max(0, (ContactSheet::kCaptionHeight - rgba->h) / 2);
    for (int row = 0; row < rgba->h; ++row) {
        // Rows are stepped by pitch, since a surface may pad its rows beyond w * 4 bytes.
        const auto* line = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch;
        for (int col = 0; col < rgba->w && col < width; ++col) Blend(sheet, left + col, top + row, line + col * 4);
    }
    SDL_FreeSurface(rgba);
}

}  // namespace

engine::Texture ContactSheet::Shrink(const engine::Texture& picture, int factor) {
    factor = std::max(1, factor);
    engine::Texture out;
    out.name = picture.name;
    // Pixels that do not fill a whole block are dropped: a width of 103 at factor 4 gives 25,
    // without the last 3 columns.
    out.width = picture.width / factor;
    out.height = picture.height / factor;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height * 4);
    const int n = factor * factor;
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < factor; ++dy) {
                const std::uint8_t* p =
                    &picture.pixels[(static_cast<size_t>(y * factor + dy) * picture.width + x * factor) * 4];
                for (int dx = 0; dx < factor; ++dx, p += 4)
                    for (int c = 0; c < 4; ++c) sum[c] += p[c];
            }
            std::uint8_t* q = &out.pixels[(static_cast<size_t>(y) * out.width + x) * 4];
            // Adding n / 2 rounds to nearest: 10, 10, 11 and 12 sum to 43, and (43 + 2) / 4 is 11.
            for (int c = 0; c < 4; ++c) q[c] = static_cast<std::uint8_t>((sum[c] + n / 2) / n);
        }
    }
    return out;
}

// With cells of 100 x 150, index 13 is column 1 of row 1: x = 8 + 108 = 116 and y = 8 + 188 = 196.
void ContactSheet::CellOrigin(int index, int cellWidth, int cellHeight, int& x, int& y) {
    x = kGap + (index % kColumns) * (cellWidth + kGap);
    y = kGap + (index / kColumns) * (cellHeight + kCaptionHeight + kGap);
}

engine::Texture ContactSheet::Compose(const std::vector<Cell>& cells, int factor, engine::sdl::TtfFonts* fonts) {
    int cellWidth = 0, cellHeight = 0;
    std::vector<engine::Texture> shrunk;
    for (const Cell& c : cells) {
        shrunk.push_back(Shrink(c.picture, factor));
        cellWidth = std::max(cellWidth, shrunk.back().width);
        cellHeight = std::max(cellHeight, shrunk.back().height);
    }
    const int count = static_cast<int>(cells.size());
    const int columns = std::max(1, std::min(kColumns, count));
    // Rounds up, so 13 cells take 2 rows. The lower bounds of 1 keep room for one empty cell when
    // there are none, a sheet of 16 x 46.
    const int rows = (count + kColumns - 1) / kColumns;
    engine::Texture sheet;
    sheet.name = "sheet";
    sheet.width = kGap + columns * (cellWidth + kGap);
    sheet.height = kGap + std::max(1, rows) * (cellHeight + kCaptionHeight + kGap);
    sheet.pixels.resize(static_cast<size_t>(sheet.width) * sheet.height * 4);
    for (size_t i = 0; i < sheet.pixels.size(); i += 4) std::copy(kBackdrop, kBackdrop + 4, &sheet.pixels[i]);
    for (int i = 0; i < count; ++i) {
        int x = 0, y = 0;
        CellOrigin(i, cellWidth, cellHeight, x, y);
        const engine::Texture& p = shrunk[static_cast<size_t>(i)];
        for (int row = 0; row < p.height; ++row)
            std::copy_n(&p.pixels[static_cast<size_t>(row) * p.width * 4], static_cast<size_t>(p.width) * 4,
                        &sheet.pixels[(static_cast<size_t>(y + row) * sheet.width + x) * 4]);
        // Placed by the common cell height, not the picture's own, so captions line up along a row
        // even under shorter or empty pictures.
        Caption(sheet, x, y + cellHeight, cellWidth, cells[static_cast<size_t>(i)].caption, fonts);
    }
    return sheet;
}
