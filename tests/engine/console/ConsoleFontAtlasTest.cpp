// The console's font is checked before ImGui packs its glyphs: a damaged font file the game's own
// text library still reads could crash the packer.
#include <gtest/gtest.h>
#include <stb/stb_truetype.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/console/imgui/ConsoleFontAtlas.h"

namespace engine {
namespace {

// Loads a system font file, lets one damage at a time alter its bytes in memory, and hands the
// result to ConsoleFontAtlas::Check. Each Damage pairs an edit with the words the refusal must
// contain, and the parameterised test runs once for each pair. GlyphAt finds the bytes of one
// outline so that a single glyph can be spoilt while the rest of the font stays readable.
const char* const kFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

std::string ReadAll(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Font tables store numbers high byte first, so 0x8001 is written as 0x80 and then 0x01, whatever
// the machine's own order.
void PutU16(std::string& bytes, size_t at, unsigned value) {
    bytes[at] = static_cast<char>(value >> 8);
    bytes[at + 1] = static_cast<char>(value & 0xFF);
}

// Where the outline of the glyph for `c` starts in the first font of the file.
size_t GlyphAt(const std::string& bytes, int c) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    stbtt_fontinfo font;
    stbtt_InitFont(&font, data, stbtt_GetFontOffsetForIndex(data, 0));
    const int glyph = stbtt_FindGlyphIndex(&font, c);
    const unsigned char* loca = data + font.loca;
    // The short format stores half the offset in two bytes: 0x01 0x20 is 288, so the outline
    // starts at 576. The long format stores the full offset in four bytes.
    const size_t at = font.indexToLocFormat == 0 ? 2u * ((loca[glyph * 2] << 8) | loca[glyph * 2 + 1])
                                                 : (size_t(loca[glyph * 4]) << 24 | size_t(loca[glyph * 4 + 1]) << 16 |
                                                    size_t(loca[glyph * 4 + 2]) << 8 | loca[glyph * 4 + 3]);
    return static_cast<size_t>(font.glyf) + at;
}

struct Damage {
    const char* name;
    std::function<void(std::string&)> apply;
    const char* refusal;  // part of the reason; "" when the font passes
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class ConsoleFontCheck : public testing::TestWithParam<Damage> {};

TEST_P(ConsoleFontCheck, RefusesWhatWouldBreakThePacker) {
    if (!std::filesystem::exists(kFont)) GTEST_SKIP() << "no system font " << kFont;
    std::string bytes = ReadAll(kFont);
    GetParam().apply(bytes);
    const std::string why = ConsoleFontAtlas::Check(bytes);
    // Any text contains the empty string, so searching for "" would pass even on a refusal; a font
    // that should pass is compared exactly.
    if (*GetParam().refusal == '\0') {
        EXPECT_EQ(why, "");
    } else {
        EXPECT_NE(why.find(GetParam().refusal), std::string::npos) << why;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, ConsoleFontCheck,
    testing::Values(Damage{"AsShipped", [](std::string&) {}, ""},
                    Damage{"CutShort", [](std::string& b) { b.resize(b.size() / 3); }, "past the end"},
                    Damage{"AGlyphBoxBlownUp",
                           [](std::string& b) {
                               const size_t glyph = GlyphAt(b, 0x4E2D);  // 中
                               // A glyph header holds the contour count at 0, then xMin, yMin,
                               // xMax and yMax at 2, 4, 6 and 8. The box becomes 65534 units wide,
                               // more than a signed 16-bit number can hold.
                               PutU16(b, glyph + 2, 0x8001);             // xMin -32767
                               PutU16(b, glyph + 6, 0x7FFF);             // xMax 32767
                           },
                           "broken outline box"},
                    Damage{"NotAFont", [](std::string& b) { b.assign(4096, 'x'); }, "no font in the file"}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace engine
