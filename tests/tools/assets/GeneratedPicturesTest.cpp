/*
 * Decodes the generated PNG sheets and their JSON descriptions and measures the pixels: how much
 * of a picture is covered, how far two pictures differ, and which colour lies under transparent
 * edge pixels. LoadAtlas pairs a sheet with its metadata, Sprite finds an entry by name, and Cut
 * crops its pixels for OpaqueShare or Distance. The lists of skins and backgrounds are read from
 * config/SpritePackageCfg.json, so an entry added there is tested too. Further tests load the same
 * files through engine::Resources and compare the loader's atlas with the UI atlas pixel for
 * pixel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "app/templates/LoaderScene.h"
#include "engine/resources/Resources.h"
#include "tools/assets/AssetFolder.h"

namespace pptest {
namespace {

namespace fs = std::filesystem;

struct Atlas {
    Picture sheet;
    nlohmann::json meta;
    // Searches from the front, so the first entry wins if a name occurs twice. The pointer refers
    // into meta and is valid only while this Atlas lives unchanged; nullptr means the name is
    // absent, which the tests check before they dereference it.
    const nlohmann::json* Sprite(const std::string& name) const {
        for (const auto& s : meta["sprites"]) {
            if (s["name"] == name) return &s;
        }
        return nullptr;
    }
    // Passes the entry's rectangle to Crop as it stands, in sheet pixels. The skin test checks the
    // right and bottom edges against the sheet before it calls this.
    Picture Cut(const nlohmann::json& s) const {
        return sheet.Crop(s["x"].get<int>(), s["y"].get<int>(), s["width"].get<int>(), s["height"].get<int>());
    }
};

Atlas LoadAtlas(const std::string& path) {
    const fs::path base = GeneratedAssets() / path;
    // The endings are appended to the string, so "atlas/tile" becomes atlas/tile.png and
    // atlas/tile.atlas.json.
    Atlas a{LoadPng(base.string() + ".png"), LoadJson(base.string() + ".atlas.json")};
    return a;
}

// Mean absolute difference of two pictures seen at 16 x 16, premultiplied, 0..1.
double Distance(const Picture& a, const Picture& b) {
    // Both pictures are brought to the same grid, so pictures of different sizes can be compared
    // value by value. Premultiplying keeps colour hidden under transparent pixels out of the
    // result. A difference of 0.2 in a tenth of the values gives 0.02, the limit used for skins.
    const auto pa = a.Premultiplied(16), pb = b.Premultiplied(16);
    double sum = 0;
    for (size_t i = 0; i < pa.size(); ++i) sum += std::abs(pa[i] - pb[i]);
    return sum / pa.size();
}

TEST(GeneratedPictures, SkinsHave28DistinctNonEmptyPicturesThatFitTheirSheet) {
    const auto cfg = LoadJson(GeneratedAssets() / "config" / "SpritePackageCfg.json");
    const auto& skins = cfg["atlasArr"];
    ASSERT_GE(skins.size(), 7u);
    bool sawFaceless = false;
    for (const auto& skinPath : skins) {
        const std::string path = skinPath.get<std::string>();
        SCOPED_TRACE(path);
        // The flag keeps its value once set, because |= takes in the result of the comparison for
        // each path; it is checked after the last skin.
        sawFaceless |= path == "atlas/img17";
        const Atlas atlas = LoadAtlas(path);
        // A failed ASSERT leaves the whole test, so the skins after a broken sheet are not looked
        // at in that run.
        ASSERT_EQ(atlas.meta["sprites"].size(), 28u);
        ASSERT_EQ(atlas.meta["width"].get<int>(), atlas.sheet.w);
        ASSERT_EQ(atlas.meta["height"].get<int>(), atlas.sheet.h);
        std::vector<Picture> pics;
        // The names are "0" to "27". As the sheet has exactly 28 entries, finding all of these
        // names also rules out duplicates and strays.
        for (int id = 0; id < 28; ++id) {
            const auto* s = atlas.Sprite(std::to_string(id));
            ASSERT_NE(s, nullptr) << "picture " << id << " missing";
            // A picture may touch the border, hence "less or equal": 64 pixels at x = 448 still
            // fit a sheet 512 wide.
            ASSERT_LE((*s)["x"].get<int>() + (*s)["width"].get<int>(), atlas.sheet.w);
            ASSERT_LE((*s)["y"].get<int>() + (*s)["height"].get<int>(), atlas.sheet.h);
            pics.push_back(atlas.Cut(*s));
            // Even a thin emoji (a giraffe, a hockey stick) covers a tenth of its square; a blank does not.
            EXPECT_GT(pics.back().OpaqueShare(), 0.08) << "picture " << id << " is nearly empty";
        }
        // Starting j after i compares each pair once and no picture with itself: 28 x 27 / 2 = 378
        // pairs in a skin. Pictures from different skins are not compared.
        for (int i = 0; i < 28; ++i) {
            for (int j = i + 1; j < 28; ++j) {
                EXPECT_GT(Distance(pics[i], pics[j]), 0.02) << "pictures " << i << " and " << j << " look alike";
            }
        }
    }
    EXPECT_TRUE(sawFaceless) << "the faceless skin img17 is not listed";
}

TEST(GeneratedPictures, BackgroundsFillTheReferenceCanvasOpaque) {
    const auto cfg = LoadJson(GeneratedAssets() / "config" / "SpritePackageCfg.json");
    ASSERT_GE(cfg["backgrounds"].size(), 4u);
    std::vector<Picture> seen;
    for (const auto& bg : cfg["backgrounds"]) {
        SCOPED_TRACE(bg.get<std::string>());
        // Not const, so that the pixels can be moved into seen at the end of the round.
        Picture p = LoadPng(GeneratedAssets() / (bg.get<std::string>() + ".png"));
        EXPECT_EQ(p.w, 720);
        EXPECT_EQ(p.h, 1280);
        // With 254 as the limit only an alpha of 255 counts as opaque, so a single pixel at 254
        // fails the test.
        EXPECT_DOUBLE_EQ(p.OpaqueShare(254), 1.0);
        // The new picture joins seen only after this loop, so it never meets itself; four
        // backgrounds give 0 + 1 + 2 + 3 = 6 comparisons.
        for (const Picture& other : seen) EXPECT_GT(Distance(p, other), 0.03);
        seen.push_back(std::move(p));
    }
}

TEST(GeneratedPictures, TileAndUiAtlasesHoldThePicturesTheScreensAskFor) {
    const Atlas tile = LoadAtlas("atlas/tile");
    const Atlas ui = LoadAtlas("atlas/ui");
    // The table points at the two atlases above instead of copying their pixels, so both must
    // outlive the loop.
    const std::pair<const Atlas*, std::vector<std::string>> wanted[] = {
        {&tile, {"face", "select", "majiangIcon"}},
        {&ui,
         {"panel",      "button_red",   "button_gold", "button_green", "icon_settings",  "icon_pause", "icon_music",
          "icon_sound", "icon_shuffle", "icon_skin",   "icon_hammer",  "icon_redpacket", "icon_coin",  "icon_star",
          "icon_close", "icon_tick",    "bar_bg",      "bar_fill",     "backdrop",       "badge_pill"}},
    };
    for (const auto& [atlas, names] : wanted) {
        for (const auto& name : names) {
            SCOPED_TRACE(name);
            const auto* s = atlas->Sprite(name);
            ASSERT_NE(s, nullptr);
            // The limit of 8 instead of the default 128 lets faint, translucent pixels count as
            // covered.
            EXPECT_GT(atlas->Cut(*s).OpaqueShare(8), 0.05);
        }
    }
    // The HUD's number widgets take ten digits and a combo word per colour block, all of a size.
    const nlohmann::json* first = ui.Sprite("digit_gold_0");
    // This sprite sets the width and height that the digits of all five blocks are compared with.
    ASSERT_NE(first, nullptr);
    for (const char* block : {"gold", "orange", "red", "blue", "shadow"}) {
        for (int d = 0; d <= 9; ++d) {
            const std::string name = std::string("digit_") + block + "_" + std::to_string(d);
            SCOPED_TRACE(name);
            const auto* s = ui.Sprite(name);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ((*s)["width"], (*first)["width"]);
            EXPECT_EQ((*s)["height"], (*first)["height"]);
            EXPECT_GT(ui.Cut(*s).OpaqueShare(8), 0.15);
        }
        // The word's size is not compared with the digits; it only has to exist and cover enough
        // of its rectangle.
        const auto* word = ui.Sprite(std::string("combo_") + block);
        ASSERT_NE(word, nullptr) << block;
        EXPECT_GT(ui.Cut(*word).OpaqueShare(8), 0.15) << block;
    }
    // Digits must differ from one another, or the counter would read the same for every number.
    for (int a = 0; a <= 9; ++a)
        for (int b = a + 1; b <= 9; ++b)
            EXPECT_GT(Distance(ui.Cut(*ui.Sprite("digit_gold_" + std::to_string(a))),
                               ui.Cut(*ui.Sprite("digit_gold_" + std::to_string(b)))),
                      0.03)
                << a << " and " << b;
    // Nine-slice borders must leave a centre to stretch.
    for (const auto& s : ui.meta["sprites"]) {
        if (!s.contains("border")) continue;
        SCOPED_TRACE(s["name"].get<std::string>());
        const auto& b = s["border"];
        // The comparison is strict: a sprite 60 wide with borders of 30 and 30 has no centre and
        // fails, while 29 and 30 leave one pixel and pass.
        EXPECT_LT(b["left"].get<int>() + b["right"].get<int>(), s["width"].get<int>());
        EXPECT_LT(b["top"].get<int>() + b["bottom"].get<int>(), s["height"].get<int>());
    }
}

TEST(GeneratedPictures, TheGamesResourceLoaderReadsEveryGeneratedAtlasWhole) {
    engine::Resources resources(GeneratedAssets());
    // Taken by value: a reference would point into the temporary document, which is gone after
    // this statement. The copy can also be extended with the two atlases that are added by hand.
    auto paths = LoadJson(GeneratedAssets() / "config" / "SpritePackageCfg.json")["atlasArr"];
    paths.push_back("atlas/tile");
    paths.push_back("atlas/ui");
    for (const auto& p : paths) {
        const std::string path = p.get<std::string>();
        SCOPED_TRACE(path);
        const auto atlas = resources.LoadSpriteAtlas(path);
        ASSERT_NE(atlas, nullptr);
        // The expected count comes from a separate reading of the metadata, so a sprite dropped by
        // the loader shows up here.
        EXPECT_EQ(atlas->spriteCount(), static_cast<int>(LoadAtlas(path).meta["sprites"].size()));
        // All sprites of an atlas must share one texture object. With no sprites the loop body
        // does not run, so element 0 is not touched.
        for (const auto& sprite : atlas->GetSprites()) EXPECT_EQ(sprite->texture, atlas->GetSprites()[0]->texture);
    }
    const auto cfg = LoadJson(GeneratedAssets() / "config" / "SpritePackageCfg.json");
    for (const auto& bg : cfg["backgrounds"]) {
        const auto texture = resources.LoadTexture(bg.get<std::string>());
        ASSERT_NE(texture, nullptr) << bg;
        EXPECT_EQ(texture->width, 720);
    }
}

TEST(GeneratedPictures, TransparentPixelsAtAnEdgeCarryTheMeanColourOfTheirNeighbours) {
    // Drawn scaled, a picture's edge then blends towards its own colour, not towards black.
    int pictures = 0;
    for (const char* dir : {"atlas", "bg"}) {
        for (const auto& entry : fs::directory_iterator(GeneratedAssets() / dir)) {
            if (entry.path().extension() != ".png") continue;
            SCOPED_TRACE(entry.path().string());
            const Picture p = LoadPng(entry.path());
            ++pictures;
            long edges = 0, wrong = 0;
            for (int y = 0; y < p.h; ++y) {
                for (int x = 0; x < p.w; ++x) {
                    // Only an alpha of exactly 0 is examined; a pixel with alpha 1 already counts
                    // as visible and serves as a neighbour.
                    if (p.A(x, y) != 0) continue;
                    int sum[3] = {0, 0, 0}, n = 0;
                    // The window is clipped at the picture's border, so a corner pixel sees 2 x 2
                    // pixels instead of 3 x 3. The pixel itself lies inside the window but drops
                    // out, as its own alpha is 0.
                    for (int ny = std::max(0, y - 1); ny <= std::min(p.h - 1, y + 1); ++ny)
                        for (int nx = std::max(0, x - 1); nx <= std::min(p.w - 1, x + 1); ++nx) {
                            if (p.A(nx, ny) == 0) continue;
                            // Neighbours count equally whatever their alpha, so this is a plain
                            // mean, not one weighted by opacity.
                            for (int c = 0; c < 3; ++c) sum[c] += p.rgba[(static_cast<size_t>(ny) * p.w + nx) * 4 + c];
                            ++n;
                        }
                    // A transparent pixel with no visible neighbour may have any colour; skipping
                    // it also prevents a division by zero below.
                    if (n == 0) continue;
                    ++edges;
                    // The mean is rounded down by integer division and must match exactly: 10, 10
                    // and 11 add up to 31, and 31 / 3 gives 10. Each colour channel is counted, so
                    // one pixel can add up to three to wrong.
                    for (int c = 0; c < 3; ++c)
                        if (p.rgba[(static_cast<size_t>(y) * p.w + x) * 4 + c] != sum[c] / n) ++wrong;
                }
            }
            EXPECT_EQ(wrong, 0) << "of " << edges << " edge pixels";
        }
    }
    // Guards against folders with too few pictures, where the loops above would pass without
    // having checked much.
    EXPECT_GE(pictures, 15);
}

TEST(GeneratedPictures, TheLoaderAtlasHoldsTheLoadersPicturesAsTheUiAtlasHasThem) {
    const Atlas loader = LoadAtlas(templates::LoaderScene::kAtlas);
    const Atlas ui = LoadAtlas("atlas/ui");
    // The names come from the loader scene itself, so a picture added to its list is checked here
    // too.
    for (const std::string& name : templates::LoaderScene::AtlasSprites()) {
        SCOPED_TRACE(name);
        const auto* mine = loader.Sprite(name);
        const auto* theirs = ui.Sprite(name);
        ASSERT_NE(mine, nullptr);
        ASSERT_NE(theirs, nullptr);
        // A sprite without a border yields a null value. Two such sprites are equal, while a
        // border on one side only is a mismatch.
        EXPECT_EQ(mine->value("border", nlohmann::json()), theirs->value("border", nlohmann::json()));
        const Picture a = loader.Cut(*mine), b = ui.Cut(*theirs);
        // The sizes must be compared before the bytes, since a 2 x 3 and a 3 x 2 picture have
        // equally many.
        ASSERT_EQ(a.w, b.w);
        ASSERT_EQ(a.h, b.h);
        EXPECT_TRUE(a.rgba == b.rgba) << "the same pixels, edges included";
    }
    // Every listed name was found above, so equal counts mean that the atlas carries no extra
    // pictures.
    EXPECT_EQ(loader.meta["sprites"].size(), templates::LoaderScene::AtlasSprites().size());
    // Compares areas: a UI sheet of 1024 x 1024 has 1048576 pixels, so the loader's must stay
    // below 104857, which 320 x 320 does.
    EXPECT_LT(static_cast<long>(loader.sheet.w) * loader.sheet.h, static_cast<long>(ui.sheet.w) * ui.sheet.h / 10)
        << "a small sheet to decode for the first frame";
}

}  // namespace
}  // namespace pptest
