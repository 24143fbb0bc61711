/*
 * Checks the line and dot pieces that PathDrawer creates for a path, by looking at the drawer's
 * children. Match paths fade by themselves, while hint paths stay until the HideTipsState event
 * arrives. Time moves only through PlayWorld, so the pieces can be counted right after drawing and
 * again after the fade.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/events/GlobalEvents.h"
#include "play/BoardManager.h"
#include "play/PathDrawer.h"
#include "play/PlayWorld.h"

using engine::Transform;
using engine::Vector2;
using playtest::PlayWorld;

namespace {

class PathDrawerTest : public testing::Test {
protected:
    // Objects waiting for destruction are still listed as children, so they are left out of the
    // count.
    std::vector<Transform*> Pieces(const std::string& name) const {
        std::vector<Transform*> out;
        for (Transform* t : drawer.transform().GetChildren())
            if (t->gameObject().name() == name && !t->gameObject().IsPendingDestroy()) out.push_back(t);
        return out;
    }

    // The order matters: members are initialised from top to bottom, and board needs w just as
    // drawer needs board.
    PlayWorld w;
    BoardManager& board = w.MakeBoard();
    PathDrawer& drawer = *board.pathDrawer;
};

// A path of n points gives n - 1 lines and a dot at each of the n - 2 corners: four points make 3
// lines and 2 dots. The wait ends each round with no pieces left, so the next count starts from
// zero.
TEST_F(PathDrawerTest, PiecesPerPathShape) {
    struct Case {
        std::vector<Vector2> points;
        size_t lines, dots;
    };
    const std::vector<Case> cases{
        {{{0, 0}, {100, 0}}, 1, 0},
        {{{0, 0}, {0, 100}, {100, 100}}, 2, 1},
        {{{0, 0}, {-200, 0}, {-200, 300}, {100, 300}}, 3, 2},
    };
    for (const Case& c : cases) {
        drawer.DrawPath(c.points, false);
        EXPECT_EQ(Pieces("Line").size(), c.lines);
        EXPECT_EQ(Pieces("Dot").size(), c.dots);
        w.Seconds(0.6f);
        EXPECT_TRUE(Pieces("Line").empty() && Pieces("Dot").empty()) << "match pieces fade out";
    }
}

TEST_F(PathDrawerTest, LinePointsFromItsStartAtItsEndAndCornersOutsideAreClampedSideways) {
    drawer.DrawTipsPath({{100, 50}, {100, 250}, {-500, 250}, {-500, 600}});
    const auto lines = Pieces("Line");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->localPosition(), engine::Vector3(100, 50, 0));
    EXPECT_FLOAT_EQ(lines[0]->localEulerAngles().z, 90);
    // From y 50 to y 250 is 200 long; 48 is the thickness.
    EXPECT_EQ(engine::RectTransform::Of(lines[0])->sizeDelta(), Vector2(200, 48));
    // The drawer is 720 wide: x -500 becomes its left edge, -360; y stays.
    EXPECT_FLOAT_EQ(std::abs(lines[1]->localEulerAngles().z), 180);
    // Measured to the clamped corner: from x 100 to -360 is 460, where the unclamped corner would
    // give 600. The angle is compared without its sign because 180 and -180 are the same
    // direction.
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(lines[1])->sizeDelta().x, 460);
    EXPECT_EQ(lines[2]->localPosition(), engine::Vector3(-360, 250, 0));
    const auto dots = Pieces("Dot");
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_EQ(dots[1]->localPosition(), engine::Vector3(-360, 250, 0));
}

TEST_F(PathDrawerTest, HintPathStaysUntilHiddenAndASecondHideDoesNothing) {
    drawer.DrawTipsPath({{0, 0}, {0, 100}, {100, 100}});
    w.Seconds(3);
    EXPECT_EQ(Pieces("Line").size(), 2u);
    EXPECT_EQ(Pieces("Dot").size(), 1u);
    EXPECT_TRUE(w.coins.empty()) << "only the match path raises coins";
    NxaEvents::GlobalEvent::Dispatcher(NxaEvents::GlobalEvents::HideTipsState);
    // The list is emptied as soon as the event is handled, while the pieces themselves still need
    // a moment to fade.
    EXPECT_EQ(drawer.transFadeWhenTryMatch.size(), 0u);
    w.Seconds(0.3f);
    EXPECT_TRUE(Pieces("Line").empty());
    EXPECT_TRUE(Pieces("Dot").empty());

    // The hint's list is empty by now, so the second event has no hint left to hide.
    drawer.DrawPath({{0, 0}, {100, 0}}, true);
    NxaEvents::GlobalEvent::Dispatcher(NxaEvents::GlobalEvents::HideTipsState);
    EXPECT_EQ(Pieces("Line").size(), 1u) << "a match path is not the hint's to hide";
}

}  // namespace
