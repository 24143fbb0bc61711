/*
 * Holds the table of tile skins and paints one atlas per skin, with a picture for each match id.
 * Build checks the number of emoji, then sends each one to OnFace or, for a faceless skin, to
 * Badge. Both fetch the glyph from the EmojiSource and lay it over a blurred silhouette of itself.
 * The position in a skin's list is the id, the picture's name in the atlas and, for badges, the
 * source of the background colour.
 */
#include "TileSkins.h"

#include <cmath>
#include <stdexcept>

#include "Paint.h"

namespace assetgen {

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Reordering a list gives its ids other pictures, and each list must hold exactly
// kPictures entries or Build throws.
const std::vector<SkinDef>& TileSkins::Table() {
    // Chosen for different colours and outlines, so that pairs are told apart at a glance.
    static const std::vector<SkinDef> table = {
        {"img1", "fruit", {0x1F34E, 0x1F350, 0x1F34A, 0x1F34B, 0x1F34C, 0x1F349, 0x1F347, 0x1F353, 0x1FAD0, 0x1F348,
                           0x1F352, 0x1F351, 0x1F96D, 0x1F34D, 0x1F965, 0x1F95D, 0x1F345, 0x1F346, 0x1F951, 0x1F966,
                           0x1F955, 0x1F33D, 0x1F336, 0x1F952, 0x1FAD1, 0x1F954, 0x1F9C4, 0x1F95C}},
        {"img2", "animals", {0x1F436, 0x1F431, 0x1F42D, 0x1F430, 0x1F98A, 0x1F43B, 0x1F43C, 0x1F428, 0x1F42F, 0x1F981,
                             0x1F42E, 0x1F437, 0x1F438, 0x1F435, 0x1F414, 0x1F427, 0x1F424, 0x1F989, 0x1F434, 0x1F984,
                             0x1F41D, 0x1F98B, 0x1F422, 0x1F419, 0x1F980, 0x1F420, 0x1F433, 0x1F992}},
        {"img3", "food", {0x1F354, 0x1F35F, 0x1F355, 0x1F32D, 0x1F96A, 0x1F32E, 0x1F95A, 0x1F373, 0x1F95E, 0x1F953,
                          0x1F357, 0x1F35E, 0x1F950, 0x1F9C0, 0x1F957, 0x1F35D, 0x1F35C, 0x1F363, 0x1F364, 0x1F359,
                          0x1F95F, 0x1F361, 0x1F366, 0x1F370, 0x1F382, 0x1F36D, 0x1F369, 0x1F36A}},
        {"img4", "sport", {0x26BD,  0x1F3C0, 0x1F3C8, 0x26BE,  0x1F3BE, 0x1F3B3, 0x1F3C9, 0x1F3B1, 0x1F3D3, 0x1F3F8,
                           0x1F3D2, 0x1F3CF, 0x26F3,  0x1F3F9, 0x1F3A3, 0x1F94A, 0x1F94B, 0x1F6F9, 0x26F8,  0x1F3BF,
                           0x1F6F7, 0x1F94C, 0x1F3C6, 0x1F947, 0x1F3AF, 0x1FA81, 0x1F93F, 0x1F6FC}},
        {"img5", "vehicles", {0x1F697, 0x1F695, 0x1F68C, 0x1F693, 0x1F691, 0x1F692, 0x1F69C, 0x1F3CE, 0x1F6B2, 0x1F6F5,
                              0x1F3CD, 0x1F682, 0x1F684, 0x1F687, 0x2708,  0x1F681, 0x1F680, 0x1F6F8, 0x26F5,  0x1F6A4,
                              0x1F6A2, 0x1F6F6, 0x1F6A0, 0x1F69A, 0x1F6F4, 0x1F6A6, 0x2693,  0x1F6FA}},
        {"img6", "plants", {0x1F335, 0x1F384, 0x1F332, 0x1F333, 0x1F334, 0x1F331, 0x1F33F, 0x1F343, 0x1F340, 0x1F38D,
                            0x1FAB4, 0x1F38B, 0x1F341, 0x1F342, 0x1F344, 0x1F33E, 0x1F490, 0x1F337, 0x1F339, 0x1F940,
                            0x1F33A, 0x1F338, 0x1F33C, 0x1F33B, 0x1FAB7, 0x1FABB, 0x1F330, 0x1FAB5}},
        {"img7", "faces", {0x1F600, 0x1F602, 0x1F60D, 0x1F60E, 0x1F914, 0x1F634, 0x1F62D, 0x1F621, 0x1F976, 0x1F975,
                           0x1F922, 0x1F921, 0x1F47B, 0x1F480, 0x1F47D, 0x1F916, 0x1F607, 0x1F920, 0x1F973, 0x1F631,
                           0x1F92F, 0x1F637, 0x1F913, 0x1F608, 0x1F4A9, 0x1F383, 0x1F61C, 0x1F911}},
        {"img17",
         "things",
         {0x1F388, 0x1F381, 0x1F380, 0x1F9F8, 0x1F3B2, 0x1F9E9, 0x1F52E, 0x1F48E, 0x1F451, 0x1F3A9,
          0x1F3B8, 0x1F3BA, 0x1F941, 0x1F3B9, 0x1F4F7, 0x1F4A1, 0x1F514, 0x23F0,  0x1F9F2, 0x1FA90,
          0x1F308, 0x2B50,  0x1F319, 0x2764,  0x1F525, 0x2744,  0x26A1,  0x1FA85},
         true},
    };
    return table;
}

namespace {

// Pastel hue per id, stepping by the golden angle so neighbouring ids differ most.
Rgba BadgeColour(int id) {
    // The hue in sixths of the colour circle, from 0 up to but not including 6. Id 3 gives 412.5
    // degrees, which wraps to 52.5 and becomes 0.875, in the first sector.
    float h = std::fmod(id * 137.508f, 360.0f) / 60.0f;
    float s = 0.45f, v = 0.97f;
    // The usual HSV conversion: c is the range of the channels, x the middle channel and m the
    // amount added to all three. For id 3 they are 0.437, 0.382 and 0.534, giving about (0.97,
    // 0.92, 0.53).
    float c = v * s, x = c * (1 - std::abs(std::fmod(h, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        // Sector 5, from magenta back to red.
        default: r = c, b = x; break;
    }
    return {r + m, g + m, b + m, 1};
}

// A picture for the tile face: the emoji with a soft contact shadow for depth.
Canvas OnFace(const EmojiSource& emoji, char32_t cp) {
    constexpr int kBox = 100;
    Canvas glyph = emoji.Fitted(cp, kBox, TileSkins::kCell);
    Canvas out(TileSkins::kCell, TileSkins::kCell);
    // The shadow is drawn first and 3 pixels lower, so the glyph covers it except for a fringe
    // along its lower edges.
    out.Draw(glyph.Silhouette(Rgba{0.25f, 0.12f, 0.02f, 0.30f}).Blurred(4), 0, 3);
    out.Draw(glyph, 0, 0);
    return out;
}

// A picture that is its own tile: a round pastel badge with a white rim and a drop shadow.
Canvas Badge(const EmojiSource& emoji, char32_t cp, int id) {
    constexpr float kC = TileSkins::kCell / 2.0f;
    Canvas out(TileSkins::kCell, TileSkins::kCell);
    Painter p(out);
    Shape disc = Shape::Circle(kC, kC - 2, 54);
    // The moved disc touches the bottom of the white rim from inside at row 121, so only its
    // softened edge shows below the badge.
    p.FillSoft(disc.Moved(0, 5), Rgba{0.2f, 0.05f, 0.02f, 0.35f}, 4);
    p.Fill(disc.Offset(5), Rgba{1, 1, 1, 1});
    Rgba base = BadgeColour(id);
    // The gradient runs from row 8 to row 116, exactly the top and bottom of the disc of radius 54
    // centred on row 62.
    p.Fill(disc, Paint::Vertical(kC - 56, kC + 52, {{0, Rgba::Mix(base, {1, 1, 1, 1}, 0.45f)}, {1, base}}));
    Canvas glyph = emoji.Fitted(cp, 78, TileSkins::kCell);
    out.Draw(glyph.Silhouette(Rgba{0.2f, 0.08f, 0.02f, 0.25f}).Blurred(3), 0, 1);
    out.Draw(glyph, 0, -2);
    return out;
}

}  // namespace

AtlasBuilder TileSkins::Build(const SkinDef& skin, const EmojiSource& emoji) {
    // Checked before painting, because the loop below indexes the list without a bounds check.
    if (skin.emoji.size() != kPictures) {
        throw std::runtime_error("skin " + skin.name + " needs " + std::to_string(kPictures) + " emoji");
    }
    AtlasBuilder atlas(skin.name);
    atlas.UseGrid(7);
    for (int id = 0; id < kPictures; ++id) {
        char32_t cp = skin.emoji[id];
        atlas.Add(std::to_string(id), skin.faceless ? Badge(emoji, cp, id) : OnFace(emoji, cp));
    }
    return atlas;
}

}  // namespace assetgen
