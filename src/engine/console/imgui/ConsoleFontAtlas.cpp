/*
 * Keeps a process-wide list of font atlases keyed by the font path asked for, and fills them on
 * demand. Shared hands out an atlas at once, still empty when new; Build later reads the file,
 * runs Check on its bytes and rasterises it, or falls back to ImGui's built-in font. Check and
 * Build take their characters from the same AddRanges, so the glyphs examined are the glyphs
 * packed.
 */
#include "engine/console/imgui/ConsoleFontAtlas.h"

#include <imgui.h>
#include <stb/stb_truetype.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The atlas keeps pointers into ranges and bytes, so they are held beside it and must not change
// before it is built.
struct Built {
    std::string file;  // "" for ImGui's own font
    std::string asked;
    ImFontAtlas atlas;
    ImVector<ImWchar> ranges;
    std::vector<unsigned char> bytes;  // the font, for as long as the atlas lives
    bool ready = false;
};

std::vector<std::unique_ptr<Built>>& Atlases() {
    static std::vector<std::unique_ptr<Built>> built;
    return built;
}

// Fills out with pairs of first and last character, ended by a 0.
void AddRanges(ImFontAtlas& atlas, ImVector<ImWchar>& out) {
    ImFontGlyphRangesBuilder ranges;
    ranges.AddRanges(atlas.GetGlyphRangesChineseSimplifiedCommon());
    // The console's own Chinese lines, whatever the common set leaves out.
    ranges.AddText("成功！获得红包直接获得钱记录清除游戏时长需要配置窗口显示数量");
    ranges.BuildRanges(&out);
}

// Font files store numbers high byte first, whatever the machine.
unsigned ReadU32(const unsigned char* p) {
    return (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | unsigned(p[3]);
}

}  // namespace

std::string ConsoleFontAtlas::Check(const std::string& bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t size = bytes.size();
    if (size < 12) return "too short for a font";
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || static_cast<size_t>(offset) + 12 > size) return "no font in the file";
    // Every table inside the file: the reader follows these offsets unchecked.
    const unsigned tables = (unsigned(data[offset + 4]) << 8) | data[offset + 5];
    // A 12-byte header is followed by 16 bytes per table: 10 tables at offset 0 need 172 bytes.
    if (static_cast<size_t>(offset) + 12 + 16ull * tables > size) return "its table directory runs past the end";
    for (unsigned i = 0; i < tables; ++i) {
        const unsigned char* record = data + offset + 12 + 16 * i;
        const unsigned long long start = ReadU32(record + 8), length = ReadU32(record + 12);
        // Summed in 64 bits, so a start of 0xFFFFFFF0 with length 0x20 counts as too far instead
        // of wrapping round to 16.
        if (start + length > size) return "a table lies past the end of the file";
    }
    stbtt_fontinfo font;
    if (!stbtt_InitFont(&font, data, offset)) return "its tables do not read";
    const float scale = stbtt_ScaleForPixelHeight(&font, kPixels);
    const int glyphs = font.numGlyphs;
    if (glyphs <= 0) return "it has no glyphs";
    // The glyphs the console packs: a box far beyond the line height is a broken outline.
    ImFontAtlas scratch;
    ImVector<ImWchar> ranges;
    AddRanges(scratch, ranges);
    // 24 pixels times 8 allows 192 in each direction.
    const int limit = static_cast<int>(kPixels * 8);
    for (int r = 0; r + 1 < ranges.Size && ranges[r] != 0; r += 2) {
        for (unsigned c = ranges[r]; c <= ranges[r + 1]; ++c) {
            const int glyph = stbtt_FindGlyphIndex(&font, static_cast<int>(c));
            // Glyph 0 means the font lacks the character, which is no reason to refuse it.
            if (glyph <= 0) continue;
            if (glyph >= glyphs) return "a character maps past the last glyph";
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetGlyphBitmapBox(&font, glyph, scale, scale, &x0, &y0, &x1, &y1);
            if (x1 < x0 || y1 < y0 || x1 - x0 > limit || y1 - y0 > limit || x0 < -limit || y0 < -limit || x1 > limit ||
                y1 > limit) {
                return "glyph " + std::to_string(glyph) + " has a broken outline box";
            }
        }
    }
    return "";
}

// Entries are held by pointer, so an atlas keeps its address as the list grows; Build finds the
// entry again by that address.
ImFontAtlas* ConsoleFontAtlas::Shared(const std::string& fontFile) {
    for (auto& b : Atlases()) {
        if (b->asked == fontFile) return &b->atlas;
    }
    auto b = std::make_unique<Built>();
    b->asked = fontFile;
    b->file = fontFile;
    Atlases().push_back(std::move(b));
    return &Atlases().back()->atlas;
}

void ConsoleFontAtlas::Build(ImFontAtlas* atlas) {
    Built* b = nullptr;
    for (auto& each : Atlases())
        if (&each->atlas == atlas) b = each.get();
    if (!b || b->ready) return;
    // Set before the work, so a font that fails is not read again at the next frame.
    b->ready = true;
    const auto began = std::chrono::steady_clock::now();
    ImFontConfig config;
    config.SizePixels = kPixels;
    config.OversampleH = 1;
    std::string refused;
    if (!b->file.empty()) {
        std::ifstream in(b->file, std::ios::binary);
        std::error_code ec;
        // A directory can open as a stream on some systems, hence the second test.
        if (!in || !std::filesystem::is_regular_file(b->file, ec)) {
            refused = "cannot be read";
        } else {
            const std::string bytes{std::istreambuf_iterator<char>(in), {}};
            refused = Check(bytes);
            if (refused.empty()) b->bytes.assign(bytes.begin(), bytes.end());
        }
    }
    bool loaded = false;
    if (!b->bytes.empty()) {
        AddRanges(b->atlas, b->ranges);
        // The atlas only borrows the bytes: they live in the entry.
        config.FontDataOwnedByAtlas = false;
        loaded = b->atlas.AddFontFromMemoryTTF(b->bytes.data(), static_cast<int>(b->bytes.size()), kPixels, &config,
                                               b->ranges.Data) != nullptr;
    }
    if (!loaded) {
        if (!b->file.empty())
            Log::Warning("Console: the font {} is skipped ({}); ASCII only", b->file,
                         refused.empty() ? "it did not load" : refused);
        // Drops whatever a failed load left, so the built-in font is the only one in the atlas.
        b->atlas.Clear();
        config.FontDataOwnedByAtlas = true;
        b->atlas.AddFontDefault(&config);
    }
    b->atlas.Build();
    Log::Info("Console font atlas built in {} ms",
              std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began).count());
}

}  // namespace engine
