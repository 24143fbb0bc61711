/*
 * Checks that simulated safe-area insets shrink the platform's safe rectangle while the reported
 * screen size stays the full canvas.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <gtest/gtest.h>

#include "engine/media/CanvasViewport.h"

namespace engine::sdl {
namespace {

TEST(SdlPlatform, SimulatedInsetsShrinkTheSafeAreaFromTheirEdges) {
    constexpr int W = CanvasViewport::kCanvasWidth, H = CanvasViewport::kCanvasHeight;
    struct Case {
        int top, bottom, left, right;
        PixelRect safe;
    };
    // The rectangles are x, y, width, height with y counted from the bottom edge: 88 at the top
    // and 68 at the bottom give y 68 and a height of H - 156.
    const Case cases[] = {
        {0, 0, 0, 0, {0, 0, W, H}},
        {88, 68, 0, 0, {0, 68, W, H - 156}},
        {0, 0, 40, 10, {40, 0, W - 50, H}},
        {5000, 0, 0, 0, {0, 0, W, H - H / 2}},  // at most half the canvas
    };
    for (const Case& c : cases) {
        SdlPlatform p;
        p.SetSafeAreaInsets(c.top, c.bottom, c.left, c.right);
        EXPECT_EQ(p.SafeArea(), c.safe) << c.top << "," << c.bottom << "," << c.left << "," << c.right;
        EXPECT_EQ(p.ScreenSize(), (PixelSize{W, H}));
    }
}

}  // namespace
}  // namespace engine::sdl
