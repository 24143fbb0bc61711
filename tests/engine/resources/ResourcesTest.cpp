/*
 * Checks how asset paths turn into text, sprites, atlases, sounds and fonts. Every fixture test
 * starts with small assets written into its own temporary folder and a Resources rooted there,
 * then compares what it loads with what was written. Results are cached, failures included, so
 * several tests repeat a load and count warnings or decoder calls instead of looking only at the
 * return value. A log counter is created before the loads whose messages it counts. The last test
 * covers the process-wide choice of the assets folder itself.
 */
#include <gtest/gtest.h>

#include "engine/resources/AssetWriter.h"
#include "engine/resources/AssetsFolder.h"
#include "engine/resources/Resources.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using namespace asset_writer;

class ResourcesTest : public ::testing::Test {
protected:
    // The PNG files hold only a signature and header, enough for a decoder that reads sizes; no
    // pixel can be decoded from them.
    void SetUp() override {
        Write(folder / "config/levels.csv", "id,board\n0,4x4:1111\n");
        Write(folder / "i18n/words.txt", "key\tEN\n");
        Write(folder / "bg/bg3.png", PngHeader(720, 1280));
        // 16000 bytes at 8000 samples a second, one channel and two bytes a sample, make exactly
        // one second.
        Write(folder / "audio/se/click.wav", Wav(8000, 1, 16000));
        Write(folder / "audio/bgm/home.ogg", "OggS-not-really");
        Write(folder / "fonts/wqy.ttf", "font bytes");
        Write(folder / "atlas/pic/img1.png", PngHeader(256, 128));
        // The sheet is 256 wide, and "outside" would span x 240 to 304, so it cannot be cut from
        // it.
        Write(folder / "atlas/pic/img1.atlas.json",
              R"({"texture":"img1.png","sprites":[
                   {"name":"0","x":0,"y":0,"width":64,"height":64},
                   {"name":"1","x":64,"y":0,"width":64,"height":64,"pivotX":0,"pivotY":1},
                   {"name":"outside","x":240,"y":0,"width":64,"height":64}]})");
        // Written in an order that is neither numeric nor alphabetical, so the sorted result
        // cannot come from the order of creation.
        for (const char* n : {"10", "2", "0", "1", "coin"}) {
            Write(folder / "atlas/frames" / (std::string(n) + ".png"), PngHeader(32, 16));
        }
        Write(folder / "atlas/frames/readme.txt", "not an image");
        Write(folder / "atlas/ui.png", PngHeader(128, 64));
        // A second description format: "image", "w" and "h" instead of "texture", "width" and
        // "height". The borders of "panel" fit (20 + 20 of 64 across, 10 + 30 of 64 down); those
        // of "badBorder" do not (20 + 20 of 32).
        Write(folder / "atlas/ui.json",
              R"({"name":"ui","image":"ui.png","width":128,"height":64,"sprites":[
                   {"name":"panel","x":0,"y":0,"w":64,"h":64,"border":{"left":20,"top":10,"right":20,"bottom":30}},
                   {"name":"icon","x":64,"y":0,"w":32,"h":32},
                   {"name":"badBorder","x":96,"y":0,"w":32,"h":32,"border":{"left":20,"right":20}}]})");
    }

    TempFolder folder;
    // Must stay below folder, since members are built in declaration order and this one takes its
    // path. It is built before SetUp writes the files, so the tests rely on files being looked up
    // at load time.
    Resources resources{folder.Path()};
};

TEST_F(ResourcesTest, TextByPathWithOrWithoutExtension) {
    EXPECT_EQ(resources.LoadText("config/levels"), "id,board\n0,4x4:1111\n");
    EXPECT_EQ(resources.LoadText("config/levels.csv"), "id,board\n0,4x4:1111\n");
    // The same lookup finds a .txt here and a .csv above, so the caller need not know which kind
    // of text file it is.
    EXPECT_EQ(resources.LoadText("i18n/words"), "key\tEN\n");
}

TEST_F(ResourcesTest, SpriteHasTheImageSize) {
    const auto sprite = resources.LoadSprite("bg/bg3");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "bg3");
    EXPECT_EQ(sprite->rect, (Rect{0, 0, 720, 1280}));
    ASSERT_TRUE(sprite->texture);
    EXPECT_EQ(sprite->texture->width, 720);
    // Compares pointers, not contents: a second load must hand back the same object.
    EXPECT_EQ(resources.LoadSprite("bg/bg3"), sprite) << "cached and shared";
    EXPECT_EQ(resources.LoadTexture("bg/bg3"), sprite->texture);
}

TEST_F(ResourcesTest, AtlasFromADescription) {
    LogCounter log;
    const auto atlas = resources.LoadSpriteAtlas("atlas/pic/img1");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->name(), "img1");
    ASSERT_EQ(atlas->spriteCount(), 2);
    const auto one = atlas->GetSprite("1");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->rect, (Rect{64, 0, 64, 64}));
    // This pivot comes from the description and must be taken over as given, zero included.
    EXPECT_EQ(one->pivotX, 0.0f);
    EXPECT_EQ(one->pivotY, 1.0f);
    // Sprites of one sheet share a single texture instead of each loading its own.
    EXPECT_EQ(one->texture, atlas->GetSprite("0")->texture);
    // A sprite that does not fit its sheet is dropped with a warning, and the other two stay,
    // hence the count of 2 above.
    EXPECT_EQ(atlas->GetSprite("outside"), nullptr);
    EXPECT_EQ(log.Warnings("outside"), 1);
}

TEST_F(ResourcesTest, AtlasInTheGeneratorsFormatWithBorders) {
    LogCounter log;
    const auto atlas = resources.LoadSpriteAtlas("atlas/ui");
    ASSERT_TRUE(atlas);
    // Still three: a border that does not fit costs the sprite its border, not its place in the
    // atlas.
    ASSERT_EQ(atlas->spriteCount(), 3);
    const auto panel = atlas->GetSprite("panel");
    EXPECT_EQ(panel->rect, (Rect{0, 0, 64, 64}));
    EXPECT_EQ(panel->texture->width, 128);
    EXPECT_EQ(panel->borderLeft, 20);
    EXPECT_EQ(panel->borderTop, 10);
    EXPECT_EQ(panel->borderRight, 20);
    EXPECT_EQ(panel->borderBottom, 30);
    EXPECT_FALSE(atlas->GetSprite("icon")->hasBorder());
    EXPECT_FALSE(atlas->GetSprite("badBorder")->hasBorder());
    EXPECT_EQ(log.Warnings("border larger than itself"), 1);
}

TEST_F(ResourcesTest, AtlasFromAFolderInNaturalOrder) {
    const auto atlas = resources.LoadSpriteAtlas("atlas/frames");
    ASSERT_TRUE(atlas);
    std::vector<std::string> names;
    for (const auto& s : atlas->GetSprites()) names.push_back(s->name);
    // Digits are ordered by value, where plain text order would put "10" before "2"; names without
    // digits follow. The readme is no image and gives no sprite.
    EXPECT_EQ(names, (std::vector<std::string>{"0", "1", "2", "10", "coin"}));
    EXPECT_EQ(atlas->GetSprite("10")->rect, (Rect{0, 0, 32, 16}));
}

TEST_F(ResourcesTest, AudioClipsAndFonts) {
    const auto click = resources.LoadAudioClip("audio/se/click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->name, "click");
    // 16000 / (8000 * 1 * 2) = 1 second.
    EXPECT_FLOAT_EQ(click->length, 1.0f);
    EXPECT_EQ(click->frequency, 8000);
    EXPECT_EQ(click->channels, 1);
    const auto music = resources.LoadAudioClip("audio/bgm/home");
    ASSERT_TRUE(music);
    // The bytes are no real Ogg stream, yet a clip is still returned; zero stands for a length
    // that is not known.
    EXPECT_EQ(music->length, 0.0f) << "length unknown without a decoder for the format";
    const auto font = resources.LoadFont("fonts/wqy");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->file, folder / "fonts/wqy.ttf");
}

TEST_F(ResourcesTest, AMissingResourceGivesNothingAndOneWarningPerPath) {
    LogCounter log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(resources.LoadText("config/missing").has_value());
        EXPECT_EQ(resources.LoadSprite("bg/missing"), nullptr);
        EXPECT_EQ(resources.LoadSpriteAtlas("atlas/missing"), nullptr);
        EXPECT_EQ(resources.LoadFont("fonts/missing"), nullptr);
        EXPECT_EQ(resources.LoadAudioClip("audio/se/missing"), nullptr);
    }
    // Five paths asked for three times each make 15 failed loads but only five warnings, because a
    // miss is remembered.
    EXPECT_EQ(log.Warnings(), 5);
    EXPECT_EQ(log.Warnings("config/missing"), 1);
    EXPECT_EQ(log.Warnings("audio/se/missing"), 1);
}

TEST_F(ResourcesTest, PathsOutsideTheAssetsFolderAreRefused) {
    // A file that does exist beside the folder, with a name that begins with the folder's own. For
    // a folder "abc" it is "abc-secret.txt", which a plain comparison of leading characters would
    // take for a path inside. As it exists, the refusal cannot be mistaken for a missing file.
    Write(folder.Path().parent_path() / (folder.Path().filename().string() + "-secret.txt"), "secret");
    LogCounter log;
    const std::string escape = "../" + folder.Path().filename().string() + "-secret";
    EXPECT_FALSE(resources.LoadText(escape).has_value());
    // Starts in a real subfolder and climbs out afterwards, so checking only the beginning of the
    // path is not enough.
    EXPECT_FALSE(resources.LoadText("config/../../etc/passwd").has_value());
    EXPECT_FALSE(resources.LoadText("/etc/passwd").has_value());
    EXPECT_FALSE(resources.LoadText("").has_value());
    EXPECT_EQ(resources.LoadSpriteAtlas("../atlas"), nullptr);
    // One refusal for each of the four texts and one for the atlas.
    EXPECT_EQ(log.Warnings("refused"), 5);
    // The file lies outside the temporary folder and has to be removed by hand. The checks above
    // are all EXPECT, so a failed one still gets here.
    std::filesystem::remove(folder.Path().parent_path() / (folder.Path().filename().string() + "-secret.txt"));
}

TEST_F(ResourcesTest, AnAtlasNestedTooDeepKeepsItsOtherMembers) {
    Write(folder / "atlas/pic/deep.png", PngHeader(64, 64));
    // The "image" member holds 70000 nested arrays, far past the limit of 512. The reader has to
    // give up on that member alone and still read "texture" before it and "sprites" after it.
    Write(folder / "atlas/pic/deep.atlas.json", R"({"texture":"deep.png","image":)" + std::string(70000, '[') +
                                                    std::string(70000, ']') +
                                                    R"(,"sprites":[{"name":"0","x":0,"y":0,"width":64,"height":64}]})");
    LogCounter log;
    const auto atlas = resources.LoadSpriteAtlas("atlas/pic/deep");
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(atlas->GetSprite("0"));
    EXPECT_EQ(log.Errors("nests deeper than 512 levels"), 1);
}

TEST_F(ResourcesTest, FilesThatDoNotDecodeAreReportedOnce) {
    Write(folder / "bg/broken.png", "not a png");
    LogCounter log;
    EXPECT_EQ(resources.LoadSprite("bg/broken"), nullptr);
    // The failure is cached too, so the second load adds no warning.
    EXPECT_EQ(resources.LoadSprite("bg/broken"), nullptr);
    EXPECT_EQ(log.Warnings("cannot be decoded"), 1);
}

TEST_F(ResourcesTest, DecodersArePluggable) {
    int textureCalls = 0;
    // Starts from the headless set, so the decoders not replaced below keep working.
    Decoders decoders = Decoders::Headless();
    decoders.texture = [&](const AssetFile& file) {
        ++textureCalls;
        auto t = std::make_shared<Texture>();
        t->width = 4;
        t->height = 2;
        // Four bytes for each of the 4 x 2 pixels, 32 in all, as checked below.
        t->pixels.assign(4 * 2 * 4, 0xFF);
        return t;
    };
    decoders.audio = [](const AssetFile& file) {
        auto clip = std::make_shared<AudioClip>();
        clip->name = "decoded-" + file.path;
        clip->length = 2.5f;
        return clip;
    };
    Resources custom(folder.Path(), decoders);
    const auto sprite = custom.LoadSprite("bg/bg3");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect, (Rect{0, 0, 4, 2}));
    // The decoder above leaves the name unset; Resources fills it in from the path.
    EXPECT_EQ(sprite->texture->name, "bg3");
    EXPECT_EQ(sprite->texture->pixels.size(), 32u);
    EXPECT_EQ(custom.LoadAudioClip("audio/bgm/home")->length, 2.5f);
    custom.LoadTexture("bg/bg3");
    // The sprite load already decoded this picture, so asking for the texture takes it from the
    // cache.
    EXPECT_EQ(textureCalls, 1);
}

TEST_F(ResourcesTest, APictureThatFailedIsNotDecodedAgain) {
    int textureCalls = 0;
    Decoders decoders = Decoders::Headless();
    decoders.texture = [&](const AssetFile&) -> std::shared_ptr<Texture> {
        ++textureCalls;
        return nullptr;  // a broken PNG
    };
    Resources custom(folder.Path(), decoders);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(custom.LoadSprite("bg/bg3"), nullptr);
        EXPECT_EQ(custom.LoadTexture("bg/bg3"), nullptr);
    }
    // Sprite and texture loads share one remembered failure: six requests, one decode.
    EXPECT_EQ(textureCalls, 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(custom.LoadSpriteAtlas("atlas/pic/img1"), nullptr);
    // The atlas uses a different picture, which adds one call for three requests.
    EXPECT_EQ(textureCalls, 2) << "the atlas's sheet once";
}

TEST(AssetsFolder, TheOverrideWins) {
    AssetsFolder::SetOverride("/some/assets");
    EXPECT_EQ(AssetsFolder::Path(), std::filesystem::path("/some/assets"));
    // The override is static and would otherwise stay in force for later tests in the same
    // process.
    AssetsFolder::ClearOverride();
    EXPECT_NE(AssetsFolder::Path(), std::filesystem::path("/some/assets"));
}

}  // namespace
}  // namespace engine
