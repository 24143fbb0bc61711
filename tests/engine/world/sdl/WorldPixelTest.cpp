// The world as the software renderer draws it headless, read back pixel by pixel.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/media/CanvasRenderer.h"
#include "engine/media/RecordingRenderer.h"
#include "engine/media/sdl/SdlRenderer.h"
#include "engine/world/Camera.h"
#include "engine/world/Gizmos.h"
#include "engine/world/MeshFilter.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldRenderer.h"

namespace engine {
namespace {

// Channels as plain ints, so that a failed comparison prints numbers and EXPECT_NEAR can take them
// directly.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& os, Rgb c) { return os << '(' << c.r << ", " << c.g << ", " << c.b << ')'; }

constexpr Color kClear{0, 0, 0, 1};
constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0}, kWhite{255, 255, 255}, kGreen{0, 255, 0};

// w x h pixels, each quarter (top-left, top-right, bottom-left, bottom-right) one colour.
std::shared_ptr<Texture> Quarters(const char* name, int w, int h, Rgb tl, Rgb tr, Rgb bl, Rgb br) {
    auto t = std::make_shared<Texture>();
    t->name = name;
    t->width = w, t->height = h;
    // Four bytes to a pixel, red, green, blue and alpha, row after row from the top.
    t->pixels.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // In an 8 x 8 picture rows 0 to 3 are the top half and columns 0 to 3 the left half;
            // an odd size would give the extra row or column to the bottom or right.
            const Rgb c = y < h / 2 ? (x < w / 2 ? tl : tr) : (x < w / 2 ? bl : br);
            std::uint8_t* p = &t->pixels[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<std::uint8_t>(c.r), p[1] = static_cast<std::uint8_t>(c.g);
            p[2] = static_cast<std::uint8_t>(c.b), p[3] = 255;
        }
    return t;
}

class WorldPixelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The events part of SDL is enough here, as the picture is drawn offscreen and no window
        // is opened.
        SDL_Init(SDL_INIT_EVENTS);
        Engine::Reset();
        // Ten units back on the z axis with no turn, so the camera looks along +z at the things
        // placed around the origin.
        GameObject* eye = GameObject::Create("Camera");
        eye->transform().SetPosition({0, 0, -10});
        camera = &eye->AddComponent<Camera>();
    }
    void TearDown() override {
        // The engine lets go of its objects while SDL is still running; SDL_Quit has to come last.
        Engine::Reset();
        SDL_Quit();
    }

    MeshRenderer& Cube(Vector3 at, Color color, std::shared_ptr<const Texture> texture = nullptr) {
        GameObject* go = GameObject::Create("cube");
        go->transform().SetPosition(at);
        go->AddComponent<MeshFilter>().mesh = Mesh::Cube();
        auto& r = go->AddComponent<MeshRenderer>();
        auto m = std::make_shared<Material>();
        m->color = color;
        m->mainTexture = std::move(texture);
        r.SetSharedMaterial(m);
        r.lit = false;  // exact colours
        return r;
    }

    // Draws one frame of the current scene and reads it back after the frame has ended. The
    // picture is returned by value, so a test can sample it when the renderer is gone.
    Texture Render() {
        auto out = sdl::SdlRenderer::Offscreen(720, 1280);
        EXPECT_NE(out, nullptr);
        CanvasRenderer canvas;
        canvas.DrawFrame(*out, kClear);
        out->EndFrame();
        return out->ReadPixels();
    }
    // The pixel where the camera shows a world point.
    Rgb At(const Texture& t, Vector3 world) const {
        // The camera's own projection picks the pixel, so a test fails when the renderer and the
        // camera disagree about a place. The point must lie on the screen, since the index is not
        // checked.
        const Vector3 s = camera->WorldToScreenPoint(world);
        // Screen y counts up from the bottom and picture rows count down from the top: y = 640 on
        // a height of 1280 becomes row 639.
        const int x = static_cast<int>(s.x), y = t.height - 1 - static_cast<int>(s.y);
        const std::uint8_t* p = &t.pixels[(static_cast<size_t>(y) * t.width + x) * 4];
        return {p[0], p[1], p[2]};
    }

    Camera* camera = nullptr;
};

TEST_F(WorldPixelTest, ATexturedCubeAndASpriteDrawWhereTheCameraPutsThem) {
    Cube({-2, 0, 0}, Color::white(), Quarters("cube", 8, 8, kRed, kBlue, kYellow, kWhite));
    GameObject* s = GameObject::Create("sprite");
    s->transform().SetPosition({2, 0, 0});
    s->AddComponent<SpriteRenderer>().sprite =
        Sprite::Whole(Quarters("green", 100, 100, kGreen, kGreen, kGreen, kGreen), "g");
    const Texture t = Render();
    ASSERT_EQ(t.width, 720);
    // The cube's face towards the camera lies at z = -0.5, its picture upright.
    EXPECT_EQ(At(t, {-2.25f, 0.25f, -0.5f}), kRed);
    // The cube spans x -2.5..-1.5, so each sample sits in the middle of a quarter, well away from
    // the borders where colours could mix.
    EXPECT_EQ(At(t, {-1.75f, 0.25f, -0.5f}), kBlue);
    EXPECT_EQ(At(t, {-2.25f, -0.25f, -0.5f}), kYellow);
    EXPECT_EQ(At(t, {-1.75f, -0.25f, -0.5f}), kWhite);
    // The sprite is 100 pixels to a unit: one unit square around its position.
    EXPECT_EQ(At(t, {2, 0, 0}), kGreen);
    EXPECT_EQ(At(t, {2.4f, 0.4f, 0}), kGreen);
    // The sprite ends at x = 2.5, so this point and the one between the two things must show the
    // clear colour.
    EXPECT_EQ(At(t, {2.6f, 0, 0}), (Rgb{0, 0, 0}));
    EXPECT_EQ(At(t, {0, 0, 0}), (Rgb{0, 0, 0}));
}

TEST_F(WorldPixelTest, NearerThingsCoverFartherOnesAndMirroredSpritesFlip) {
    Cube({0.3f, 0, 3}, Color::blue());  // behind, made first
    Cube({0, 0, 0}, Color::red());
    GameObject* s = GameObject::Create("sprite");
    s->transform().SetPosition({2, 0, 0});
    auto& sprite = s->AddComponent<SpriteRenderer>();
    sprite.sprite = Sprite::Whole(Quarters("q", 100, 100, kRed, kBlue, kYellow, kWhite), "q");
    sprite.flipX = true;
    const Texture t = Render();
    // Both cubes cover this pixel: the line of sight through x = 0.2 at depth 9.5 is at x = 0.26
    // when it meets the far cube's face, which spans -0.2..0.8.
    EXPECT_EQ(At(t, {0.2f, 0, -0.5f}), kRed);
    // Beside the near cube the far one shows.
    EXPECT_EQ(At(t, {0.75f, 0, 2.5f}), kBlue);
    EXPECT_EQ(At(t, {1.7f, 0.2f, 0}), kBlue);  // mirrored: the right half now on the left
    EXPECT_EQ(At(t, {2.3f, 0.2f, 0}), kRed);
    // flipX swaps the columns and leaves the rows alone, so the lower right now shows the
    // bottom-left colour.
    EXPECT_EQ(At(t, {2.3f, -0.2f, 0}), kYellow);
}

TEST_F(WorldPixelTest, FacesAreShadedByTheirAngleToTheLight) {
    MeshRenderer& lit = Cube({0, 0, 0}, Color::white());
    lit.lit = true;
    lit.transform().SetEulerAngles({0, 30, 0});
    const Texture t = Render();
    // The default light comes from (0.35, 0.85, -0.4); a face shows 0.4 + 0.6 x cos(angle):
    // the front face (normal (-0.5, 0, -0.87)) 0.50, the right one (0.87, 0, -0.5) 0.70.
    const Rgb front = At(t, {-0.25f, 0, -0.433f}), right = At(t, {0.433f, 0, -0.25f});
    // For the front face the cosine is -0.175 + 0.346 = 0.17, and 0.4 + 0.6 x 0.17 = 0.50 of 255
    // is 128. For the right one 0.303 + 0.2 = 0.50 gives 0.70, or 179.
    EXPECT_NEAR(front.r, 128, 3);
    EXPECT_NEAR(right.r, 179, 3);
    // Shading scales the channels alike, so a white cube stays grey.
    EXPECT_EQ(front.r, front.b);
}

TEST_F(WorldPixelTest, ARepeatReadiedAheadDrawsAsOneMadeInTheFrame) {
    // A picture twice across each face: drawn from its repeat copy.
    auto ahead = Quarters("ahead", 64, 64, kRed, kBlue, kYellow, kWhite);
    MeshRenderer& cube = Cube({0, 0, 0}, Color::white(), ahead);
    cube.sharedMaterial()->mainTextureScale = {2, 2};
    auto out = sdl::SdlRenderer::Offscreen(720, 1280);
    ASSERT_NE(out, nullptr);
    int calls = 1;
    while (!WorldRenderer::Shared().PrepareRepeat(*out, ahead, 128 * 16) && calls < 100) ++calls;
    EXPECT_GE(calls, 9) << "the copy, then its upload a band at a time";
    EXPECT_LT(calls, 100);
    EXPECT_TRUE(WorldRenderer::Shared().PrepareRepeat(*out, ahead, 128 * 16)) << "nothing left";
    CanvasRenderer canvas;
    canvas.DrawFrame(*out, kClear);
    out->EndFrame();
    const Texture readied = out->ReadPixels();
    // The same picture as a texture never seen: its copy is made in the frame.
    cube.sharedMaterial()->mainTexture = Quarters("fresh", 64, 64, kRed, kBlue, kYellow, kWhite);
    const Texture fresh = Render();
    EXPECT_EQ(At(readied, {-0.4f, 0.4f, -0.5f}), kRed);
    EXPECT_EQ(At(readied, {-0.1f, 0.4f, -0.5f}), kBlue) << "the picture repeats";
    EXPECT_TRUE(readied.pixels == fresh.pixels);
}

TEST_F(WorldPixelTest, TheRecordingRendererSeesTrianglesAndGizmoLines) {
    Cube({0, 0, 0}, Color::white());
    Gizmos::color = Color::green();
    // The line is asked for before the frame is drawn, and DrawFrame then puts it after the cube
    // as the second draw.
    Gizmos::DrawLine({-1, 1, 0}, {1, 1, 0});
    RecordingRenderer rec;
    CanvasRenderer canvas;
    canvas.DrawFrame(rec, kClear);
    ASSERT_EQ(rec.draws().size(), 2u);
    // A cube seen face on shows one face: two triangles.
    EXPECT_EQ(rec.draws()[0].triangles, 2);
    // The gizmo line adds nothing to this count, which covers the meshes alone.
    EXPECT_EQ(WorldRenderer::Shared().lastTriangles(), 2);
    EXPECT_EQ(rec.draws()[1].tint, Color::green());
    const Vector3 a = camera->WorldToScreenPoint({-1, 1, 0}), b = camera->WorldToScreenPoint({1, 1, 0});
    // Corners 0 and 2 belong to opposite ends of the line. The tolerance leaves room for corners
    // that stand slightly off the end points.
    EXPECT_NEAR(rec.draws()[1].dest.corners[0].x, a.x, 1.5f);
    EXPECT_NEAR(rec.draws()[1].dest.corners[2].x, b.x, 1.5f);
}

}  // namespace
}  // namespace engine
