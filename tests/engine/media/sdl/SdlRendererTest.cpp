#include "engine/media/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/media/CanvasRenderer.h"
#include "engine/media/TextMeasurer.h"
#include "engine/media/TextRasterizer.h"
#include "engine/media/sdl/TtfTextMeasurer.h"
#include "engine/media/sdl/TtfTextRasterizer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScene.h"

namespace engine::sdl {
namespace {

struct Rgba {
    int r, g, b, a;
};

// A UI tree drawn offscreen by the software renderer and read back pixel by pixel.
class SdlRendererTest : public UiScene {
protected:
    void SetUp() override {
        SDL_Init(SDL_INIT_EVENTS);
        UiScene::SetUp();
    }
    void TearDown() override {
        TextRasterizer::Install(nullptr);
        TextMeasurer::Install(nullptr);
        UiScene::TearDown();
        SDL_Quit();
    }

    // Labels measured and drawn with the machine's fonts, as the game draws them.
    void UseSystemFonts() {
        std::string error;
        auto fonts = TtfFonts::Open(&error);
        ASSERT_NE(fonts, nullptr) << error;
        TextMeasurer::Install(std::make_unique<TtfTextMeasurer>(fonts));
        TextRasterizer::Install(std::make_unique<TtfTextRasterizer>(fonts));
    }

    Texture Render(int width = 720, int height = 1280, Color clear = kClear) {
        Frames();
        auto out = SdlRenderer::Offscreen(width, height);
        EXPECT_NE(out, nullptr);
        canvasRenderer.DrawFrame(*out, clear);
        out->EndFrame();
        return out->ReadPixels();
    }
    // Canvas point (y up) to the pixel of a 720 x 1280 picture.
    static Rgba At(const Texture& t, int x, int yUp) {
        const int y = t.height - 1 - yUp;
        const uint8_t* p = &t.pixels[(static_cast<size_t>(y) * t.width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    static Rgba AtOutput(const Texture& t, int x, int y) { return At(t, x, t.height - 1 - y); }
    // A box of plain colour, placed by its centre in canvas units.
    RectTransform* Paint(const char* name, Transform* parent, Vector2 centre, Vector2 size, Color c) {
        RectTransform* r = Rect(name, parent, {0, 0}, {0, 0}, centre, size);
        r->GetComponent<Image>()->SetColor(c);
        return r;
    }

    static constexpr Color kClear{0, 0, 0, 1};
    CanvasRenderer canvasRenderer;
};

TEST_F(SdlRendererTest, OpaqueImageLandsOnItsRectangleAndLaterSiblingsCoverEarlier) {
    Paint("red", root, {200, 300}, {100, 80}, {1, 0, 0, 1});   // 150..250 x 260..340
    Paint("blue", root, {260, 300}, {100, 80}, {0, 0, 1, 1});  // 210..310, over the red
    const Texture frame = Render();
    ASSERT_EQ(frame.width, 720);
    ASSERT_EQ(frame.height, 1280);
    const Rgba red = At(frame, 160, 270), overlap = At(frame, 230, 300), clear = At(frame, 140, 300);
    EXPECT_EQ(red.r, 255);
    EXPECT_EQ(red.b, 0);
    EXPECT_EQ(overlap.b, 255);
    EXPECT_EQ(overlap.r, 0);
    EXPECT_EQ(clear.r + clear.g + clear.b, 0);
    EXPECT_EQ(At(frame, 200, 345).r, 0) << "above the rectangle";
    EXPECT_EQ(At(frame, 200, 255).r, 0) << "below the rectangle";
}

TEST_F(SdlRendererTest, TexturesKeepTheirTopRowOnTop) {
    // 2 x 2: red, green on the top row; blue, white below.
    auto t = std::make_shared<Texture>();
    t->name = "quad";
    t->width = t->height = 2;
    t->pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    RectTransform* r = Rect("picture", root, {0, 0}, {0, 0}, {400, 400}, {200, 200});
    r->GetComponent<Image>()->SetSprite(Sprite::Whole(t, "quad"));
    const Texture frame = Render();
    const Rgba topLeft = At(frame, 320, 480), topRight = At(frame, 480, 480), bottomLeft = At(frame, 320, 320);
    EXPECT_GT(topLeft.r, 200);
    EXPECT_LT(topLeft.g, 60);
    EXPECT_GT(topRight.g, 200);
    EXPECT_GT(bottomLeft.b, 200);
    EXPECT_LT(bottomLeft.r, 60);
}

TEST_F(SdlRendererTest, GroupAlphaBlendsOverWhatIsBelow) {
    RectTransform* group = Rect("group", root, {0, 0}, {0, 0}, {360, 640}, {300, 300}, false);
    group->gameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Paint("white", group, {150, 150}, {100, 100}, {1, 1, 1, 1});
    const Texture frame = Render();
    const Rgba half = At(frame, 360, 640);
    EXPECT_NEAR(half.r, 128, 3);
    EXPECT_NEAR(half.g, 128, 3);
}

TEST_F(SdlRendererTest, RotatedImageTurnsAboutItsPivot) {
    RectTransform* bar = Paint("bar", root, {360, 640}, {300, 20}, {0, 1, 0, 1});
    bar->SetLocalEulerAngles({0, 0, 90});
    const Texture frame = Render();
    EXPECT_GT(At(frame, 360, 770).g, 200) << "upright after a quarter turn";
    EXPECT_LT(At(frame, 480, 640).g, 50) << "no longer across";
}

// A turned nine-slice frame is one surface: no background shows between its pieces, at the
// canvas size and scaled down into a smaller window.
TEST_F(SdlRendererTest, RotatedSlicedImageHasNoSeams) {
    auto t = std::make_shared<Texture>();
    t->name = "panel";
    t->width = t->height = 12;
    t->pixels.assign(12 * 12 * 4, 255);
    auto sprite = Sprite::Whole(t, "panel");
    sprite->borderLeft = sprite->borderRight = sprite->borderTop = sprite->borderBottom = 4;
    RectTransform* r = Rect("panel", root, {0, 0}, {0, 0}, {360, 640}, {300, 200});
    Image& image = *r->GetComponent<Image>();
    image.SetSprite(sprite);
    image.SetType(Image::Type::Sliced);
    for (const float degrees : {30.0f, 7.0f, 45.0f}) {
        r->SetLocalEulerAngles({0, 0, degrees});
        const float c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
        for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{450, 800}}) {
            const Texture frame = Render(w, h);
            const float scale = w / 720.0f;
            int dark = 0;
            // Every output pixel whose centre lies 3 units or more inside the turned rectangle.
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const float cx = (x + 0.5f) / scale - 360, cy = 640 - (y + 0.5f) / scale;
                    const float lx = cx * c + cy * s, ly = -cx * s + cy * c;
                    if (std::abs(lx) > 147 || std::abs(ly) > 97) continue;
                    dark += AtOutput(frame, x, y).r < 250;
                }
            }
            EXPECT_EQ(dark, 0) << degrees << " degrees into " << w << " x " << h;
        }
    }
}

// Upright under a window's opening scale, the pieces of a nine-slice frame still meet: at any
// fractional scale and offset no background shows between them.
TEST_F(SdlRendererTest, ScaledSlicedImageHasNoSeams) {
    auto t = std::make_shared<Texture>();
    t->name = "panel";
    t->width = t->height = 12;
    t->pixels.assign(12 * 12 * 4, 255);
    auto sprite = Sprite::Whole(t, "panel");
    sprite->borderLeft = sprite->borderRight = sprite->borderTop = sprite->borderBottom = 4;
    RectTransform* window = Rect("window", root, {0, 0}, {0, 0}, {360.37f, 640.61f}, {10, 10}, false);
    RectTransform* r = Rect("panel", window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.3f, 0.7f}, {301.3f, 203.9f});
    Image& image = *r->GetComponent<Image>();
    image.SetSprite(sprite);
    image.SetType(Image::Type::Sliced);
    for (const float scale : {0.913f, 0.777f, 1.061f, 0.5037f, 0.3333f}) {
        window->SetLocalScale({scale, scale, 1});
        for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{450, 800}}) {
            const Texture frame = Render(w, h);
            const float out = w / 720.0f;
            int dark = 0, inside = 0;
            // Every output pixel whose centre lies 2 units or more inside the scaled rectangle.
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const float cx = (x + 0.5f) / out - (360.37f + 0.3f * scale);
                    const float cy = 1280 - (y + 0.5f) / out - (640.61f + 0.7f * scale);
                    if (std::abs(cx) > 301.3f / 2 * scale - 2 || std::abs(cy) > 203.9f / 2 * scale - 2) continue;
                    ++inside;
                    dark += AtOutput(frame, x, y).r < 250;
                }
            }
            EXPECT_GT(inside, 1000);
            EXPECT_EQ(dark, 0) << "scale " << scale << " into " << w << " x " << h;
        }
    }
}

TEST_F(SdlRendererTest, CanvasFillsPortraitOutputsAndKeepsAPortraitColumnInALandscapeOne) {
    Paint("corner", root, {10, 10}, {20, 20}, {1, 0, 0, 1});  // the canvas's lower-left corner
    // A 20:9 output: 720 x 1600 canvas units at 0.75, the canvas drawn in the clear colour to
    // the output's top and bottom rows.
    const Texture tall = Render(540, 1200, {0, 0, 1, 1});
    EXPECT_GT(AtOutput(tall, 5, 1195).r, 200) << "the corner is the output's corner";
    for (int x : {0, 270, 539}) {
        EXPECT_GT(AtOutput(tall, x, 0).b, 200) << "no bar above, at " << x;
        EXPECT_GT(AtOutput(tall, x, 1199).b + AtOutput(tall, x, 1199).r, 200) << "no bar below, at " << x;
    }
    const Texture wide = Render(1000, 800);  // the widest portrait canvas, 3:4: 600 x 800, bars of 200
    ASSERT_EQ(wide.width, 1000);
    EXPECT_EQ(AtOutput(wide, 190, 795).r, 0) << "inside the left bar";
    EXPECT_GT(AtOutput(wide, 205, 795).r, 200) << "the canvas starts after the bar";
}

TEST_F(SdlRendererTest, LabelsDrawChineseAndColourEmojiInsideTheirRectangle) {
    ASSERT_NO_FATAL_FAILURE(UseSystemFonts());
    RectTransform* r = Rect("label", root, {0, 0}, {0, 0}, {360, 640}, {400, 80}, false);
    Text& text = r->gameObject().AddComponent<Text>();
    text.SetText("连连看 🍎");
    text.SetFontSize(48);
    text.SetAlignment(TextAnchor::MiddleCenter);
    const Texture frame = Render();
    int inside = 0, outside = 0, red = 0;
    for (int y = 560; y < 720; ++y) {
        for (int x = 100; x < 620; ++x) {
            const Rgba p = At(frame, x, y);
            const bool lit = p.r + p.g + p.b > 120;
            const bool in = x >= 160 && x < 560 && y >= 600 && y < 680;
            (in ? inside : outside) += lit;
            red += in && p.r > 180 && p.g < 90 && p.b < 90;
        }
    }
    EXPECT_GT(inside, 1500) << "the letters";
    EXPECT_EQ(outside, 0);
    EXPECT_GT(red, 150) << "the apple keeps its colour";
}

// Text is laid out in canvas units: a smaller window shows the same lines, only smaller.
TEST_F(SdlRendererTest, WrappedLabelBreaksAtTheSamePlacesAtEveryOutputSize) {
    ASSERT_NO_FATAL_FAILURE(UseSystemFonts());
    RectTransform* r = Rect("label", root, {0, 0}, {0, 0}, {360, 640}, {430, 400}, false);
    Text& text = r->gameObject().AddComponent<Text>();
    text.SetText("请合理安排游戏时间，享受健康生活。适度游戏益脑，沉迷游戏伤身。");
    text.SetFontSize(40);
    text.SetLineSpacing(1.5f);
    // Per line of letters, in canvas units: where its ink ends on the right.
    auto lineEnds = [&](int w, int h) {
        const Texture frame = Render(w, h);
        const float scale = w / 720.0f;
        std::vector<float> ends;
        bool inLine = false;
        for (int y = static_cast<int>(440 * scale); y < static_cast<int>(840 * scale); ++y) {
            int right = -1;
            for (int x = static_cast<int>(145 * scale); x < static_cast<int>(575 * scale); ++x) {
                const Rgba p = AtOutput(frame, x, y);
                if (p.r + p.g + p.b > 300) right = x;
            }
            if (right >= 0 && !inLine) ends.push_back(0);
            inLine = right >= 0;
            if (inLine) ends.back() = std::max(ends.back(), (right + 1) / scale);
        }
        return ends;
    };
    const std::vector<float> big = lineEnds(720, 1280), small = lineEnds(450, 800);
    ASSERT_GE(big.size(), 2u) << "the text wraps";
    ASSERT_EQ(small.size(), big.size());
    for (size_t i = 0; i < big.size(); ++i) EXPECT_NEAR(small[i], big[i], 4.0f) << "line " << i;
}

// A size drawn for the first time is stretched into a shared scratch picture, a size drawn again
// into a kept copy of its own: both must leave the same pixels, for every kind of blit, also
// when the scratch has grown larger than the draw.
TEST(SdlRendererScaledCopies, AFirstDrawOfASizeLeavesThePixelsOfADrawFromItsKeptCopy) {
    SDL_Init(SDL_INIT_EVENTS);
    auto picture = [](bool opaque) {
        auto t = std::make_shared<Texture>();
        t->name = opaque ? "opaque" : "soft";
        t->width = 37, t->height = 29;
        for (int i = 0; i < t->width * t->height; ++i) {
            const auto v = static_cast<uint8_t>(i * 53 % 251);
            t->pixels.insert(t->pixels.end(), {v, static_cast<uint8_t>(255 - v), static_cast<uint8_t>(i % 7 * 36),
                                               opaque ? uint8_t{255} : static_cast<uint8_t>(i * 31 % 256)});
        }
        return std::static_pointer_cast<const Texture>(t);
    };
    struct Case {
        bool opaque;
        Color tint;
    };
    const Case cases[] = {
        {false, Color::white()}, {false, {1, 0.9f, 0.6f, 0.7f}}, {true, Color::white()}, {true, {1, 1, 1, 0.5f}}};
    for (const Case& c : cases) {
        auto out = SdlRenderer::Offscreen(720, 1280);
        ASSERT_NE(out, nullptr);
        const auto t = picture(c.opaque);
        auto frame = [&](Rect at) {
            out->BeginFrame({0.2f, 0.3f, 0.4f, 1});
            out->DrawImage(t, {0, 0, 37, 29}, Quad::FromRect(at), c.tint);
            out->EndFrame();
            return out->ReadPixels().pixels;
        };
        frame({10, 10, 700, 900});  // grows the scratch past the sizes below
        for (const Rect at : {Rect{100, 200, 311, 157}, Rect{-40, 500, 250, 90}}) {
            const auto first = frame(at), again = frame(at);
            EXPECT_EQ(first, again) << t->name << " at " << at.width << " x " << at.height << ", tint alpha "
                                    << c.tint.a;
        }
    }
    SDL_Quit();
}

// A small patch of one colour cut from a sheet and stretched (a dimming panel) is blended as that
// colour, without a stretched copy: the same pixels as a larger picture of that colour stretched,
// whatever the sheet has around the patch.
TEST(SdlRendererScaledCopies, AStretchedPatchOfOneColourBlendsAsAPictureOfThatColour) {
    SDL_Init(SDL_INIT_EVENTS);
    const uint8_t colour[4] = {200, 40, 90, 180};
    auto sheet = std::make_shared<Texture>(), plain = std::make_shared<Texture>();
    sheet->name = "sheet", plain->name = "plain";
    sheet->width = sheet->height = 12, plain->width = plain->height = 9;
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const bool patch = x >= 4 && x < 8 && y >= 4 && y < 8;
            for (int c = 0; c < 4; ++c)
                sheet->pixels.push_back(patch ? colour[c] : static_cast<uint8_t>(x * 20 + y * 3 + c * 50));
        }
    }
    for (int i = 0; i < 81; ++i) plain->pixels.insert(plain->pixels.end(), colour, colour + 4);
    auto out = SdlRenderer::Offscreen(720, 1280);
    ASSERT_NE(out, nullptr);
    const Color tint{1, 0.9f, 0.6f, 0.5f};
    auto frame = [&](const std::shared_ptr<const Texture>& t, Rect source) {
        out->BeginFrame({0.2f, 0.3f, 0.4f, 1});
        out->DrawImage(t, source, Quad::FromRect({13, 21, 601, 977}), tint);
        out->EndFrame();
        return out->ReadPixels().pixels;
    };
    EXPECT_EQ(frame(sheet, {4, 4, 4, 4}), frame(plain, {0, 0, 9, 9}));
    SDL_Quit();
}

}  // namespace
}  // namespace engine::sdl
