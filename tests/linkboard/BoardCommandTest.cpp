// The movement script: how it is read, what each step does to the grid, and how it ends.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "foundation/random/MyRandom.h"
#include "linkboard/BoardPicture.h"
#include "linkboard/LinkBoard.h"
#include "support/CoreLogCapture.h"

using LinkSystem::ILinkSlot;
using LinkSystem::LinkBoard;
using NxaUtils::Vector2Int;
using Level = CoreLogCapture::Level;
using Picture = std::vector<std::string>;

namespace {

// Every tile is its own letter, so each move can be followed. 4 wide, 3 high, with holes.
const Picture kBoard = {"A.B.", ".C.D", "E..F"};
// As wide as it is high, which a quarter turn needs: "rotate,90" on the 4 by 3 board changes
// nothing. Positive degrees turn clockwise, so the left column A, C, E becomes the top row "ECA".
// 630 is 270 past a full turn, the same as -90.
const Picture kSquare = {"AB.", "C.D", "E.F"};

// What one CheckMoveCommand call returns and the grid after it. The two can differ: "up,0,5"
// reports true with the grid as it was, and "wait,0;left" reports false though the tiles slid.
struct Step {
    bool changed;
    Picture after;
};

}  // namespace

TEST(BoardCommand, SetupReadsEntriesAfterStart) {
    struct Case {
        const char* script;
        std::vector<std::string> entries;
    };
    // Setup puts "start" in front and splits at each semicolon, keeping empty pieces: "a;;b;"
    // gives five entries, the last one empty.
    const Case cases[] = {
        {"", {"start", ""}},
        {"wait,3", {"start", "wait,3"}},
        {"left;keep,3;up", {"start", "left", "keep,3", "up"}},
        {"a;;b;", {"start", "a", "", "b", ""}},
    };
    LinkBoard board;
    BoardPicture::Load(board, kBoard);
    for (const Case& c : cases) {
        board.SetupBoardCommand(c.script);
        EXPECT_EQ(board.commandList(), c.entries) << c.script;
        EXPECT_EQ(board.currentCommand(), "");
        EXPECT_EQ(board.currentCommandIndex(), 0);
        EXPECT_EQ(board.commandWaitCount(), 0);
        // Takes a step so that the next case must find the index, current entry and wait count
        // reset by setup.
        board.CheckMoveCommand();
    }
    // A keep still running is only dropped by the next step.
    board.SetupBoardCommand("left;keep,5");
    board.CheckMoveCommand();
    board.CheckMoveCommand();
    ASSERT_TRUE(board.currentKeepCommand());
    board.SetupBoardCommand("flip");
    EXPECT_TRUE(board.currentKeepCommand());
    EXPECT_TRUE(board.CheckMoveCommand());
    EXPECT_FALSE(board.currentKeepCommand());
    EXPECT_EQ(board.currentCommand(), "flip");
}

// A bare direction slides the tiles to that edge in their order; with a number the whole grid
// shifts and wraps. "left,5" on width 4 shifts by 5 mod 4 = 1, so "A.B." becomes ".B.A".
TEST(BoardCommand, StepsRearrangeTheGrid) {
    struct Case {
        const char* script;
        Picture board;
        std::vector<Step> steps;
    };
    const Picture left = {"AB..", "CD..", "EF.."};
    const Picture right = {"..AB", "..CD", "..EF"};
    const Picture up = {"ACBD", "E..F", "...."};
    const Picture down = {"....", "A..D", "ECBF"};
    // After "up", vertical slides down, but after "up;clear" it slides up again, since clear
    // forgets the last direction. "align,-1,1" slides up before left; the other order would leave
    // "AB.." on top instead of "ACBD". keep,3 counts the run before it, so "left,1;keep,3" shifts
    // three times in all. restart goes back and runs the first entry within the same step, which
    // reports false in the cases here.
    const std::vector<Case> cases = {
        {"left", kBoard, {{true, left}, {false, left}, {false, left}}},
        {"right,1", kBoard, {{true, {".A.B", "D.C.", "FE.."}}, {false, {".A.B", "D.C.", "FE.."}}}},
        {"left,5", kBoard, {{true, {".B.A", "C.D.", "..FE"}}}},
        {"move,1,1", kBoard, {{true, {"D.C.", "FE..", ".A.B"}}}},
        {"move,0,-1", kBoard, {{true, {"E..F", "A.B.", ".C.D"}}}},
        {"down,1", kBoard, {{true, {"E..F", "A.B.", ".C.D"}}}},
        {"up,4", kBoard, {{true, {".C.D", "E..F", "A.B."}}}},
        // Not both zero, so a shift by p1 = 0: nothing moves, a change is still reported.
        {"up,0,5", kBoard, {{true, kBoard}}},
        {"up;vertical", kBoard, {{true, up}, {true, down}}},
        {"up;clear;vertical", kBoard, {{true, up}, {true, up}, {true, up}}},
        {"left;horizontal;horizontal", kBoard, {{true, left}, {true, right}, {true, left}}},
        {"align,-1,1", kBoard, {{true, {"ACBD", "EF..", "...."}}}},
        {"align,1,0", kBoard, {{true, right}}},
        {"mirror", kBoard, {{true, {"E..F", ".C.D", "A.B."}}}},
        {"flip", kBoard, {{true, {".B.A", "D.C.", "F..E"}}}},
        // Each repeat of the kept entry is visible because the shift wraps.
        {"left,1;keep,3;up",
         kBoard,
         {{true, {".B.A", "C.D.", "..FE"}},
          {true, {"B.A.", ".D.C", ".FE."}},
          {true, {".A.B", "D.C.", "FE.."}},
          {true, {"DACB", "FE..", "...."}},
          {false, {"DACB", "FE..", "...."}}}},
        {"left;keep,1;right", kBoard, {{true, left}, {true, right}}},
        {"wait,2;down", kBoard, {{false, kBoard}, {false, kBoard}, {true, down}, {false, down}}},
        // The entry after a zero wait runs at once, unreported.
        {"wait,0;left", kBoard, {{false, left}, {false, left}}},
        {"left,1;up;restart",
         kBoard,
         {{true, {".B.A", "C.D.", "..FE"}},
          {true, {"CBDA", "..FE", "...."}},
          {false, {"BDAC", ".FE.", "...."}},
          {true, {"BDAC", ".FE.", "...."}}}},
        {"flip;restart",
         kBoard,
         {{true, {".B.A", "D.C.", "F..E"}}, {false, kBoard}, {false, {".B.A", "D.C.", "F..E"}}}},
        {"rotate,90", kSquare, {{true, {"ECA", "..B", "FD."}}}},
        {"rotate,-90", kSquare, {{true, {".DF", "B..", "ACE"}}}},
        {"rotate,630", kSquare, {{true, {".DF", "B..", "ACE"}}}},
        {"rotate,180", kSquare, {{true, {"F.E", "D.C", ".BA"}}}},
        {"rotate,90", kBoard, {{false, kBoard}}},
        {"jump,1;start;;LEFT", kBoard, {{false, kBoard}, {false, kBoard}, {false, kBoard}, {false, kBoard}}},
        {"", kBoard, {{false, kBoard}, {false, kBoard}, {false, kBoard}}},
        // Parameters that do not parse are 0: a slide, and a shift by 0 once p2 is set.
        {"left,x", kBoard, {{true, left}}},
        {"left,x,9", kBoard, {{true, kBoard}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        CoreLogCapture log;
        LinkBoard board;
        BoardPicture::Load(board, c.board);
        board.SetupBoardCommand(c.script);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i + 1));
            EXPECT_EQ(board.CheckMoveCommand(), c.steps[i].changed);
            EXPECT_EQ(BoardPicture::Render(board), c.steps[i].after);
        }
        // No script above may log, not even for unknown entries such as "jump,1" or a number that
        // does not parse.
        EXPECT_TRUE(log.lines.empty());
    }
}

// The step reports true although the grid stays, unlike a quarter turn of a non-square board,
// which reports false and logs nothing.
TEST(BoardCommand, RotationByAnAngleOffTheQuarterTurnsIsLoggedAndIgnored) {
    CoreLogCapture log;
    LinkBoard board;
    BoardPicture::Load(board, kSquare);
    board.SetupBoardCommand("rotate,45");
    EXPECT_TRUE(board.CheckMoveCommand());
    EXPECT_EQ(BoardPicture::Render(board), kSquare);
    EXPECT_EQ(log.Count(Level::Error, "Invalid input; degrees must be a multiple of 90"), 1);
}

TEST(BoardCommand, StepMovesSlotsButLeavesTheirRecordedPositions) {
    LinkBoard board;
    BoardPicture::Load(board, kBoard);
    // Indexed by column, then by row counted from the bottom, so [0][2] is the A at the top left.
    ILinkSlot* a = board.slotList()[0][2];
    board.SetupBoardCommand("flip");
    ASSERT_TRUE(board.CheckMoveCommand());
    EXPECT_EQ(board.slotList()[3][2], a);
    EXPECT_EQ(a->GridPosition(), (Vector2Int{0, 2}));
    // Until Refresh runs, GridPosition and the slot's place in slotList disagree, so code that
    // needs the new place right after a step has to read the list. Here x goes from 0 to 4 - 1 - 0
    // = 3.
    board.Refresh(true, 0);
    EXPECT_EQ(a->GridPosition(), (Vector2Int{3, 2}));
}

TEST(BoardCommand, RandomPicksOneOfTheFourSlidesFromTheSeed) {
    const std::vector<Picture> slides = {
        {"ACBD", "E..F", "...."}, {"....", "A..D", "ECBF"}, {"AB..", "CD..", "EF.."}, {"..AB", "..CD", "..EF"}};
    std::set<Picture> seen;
    for (int seed = 0; seed < 40; ++seed) {
        Picture outcome[2];
        for (Picture& picture : outcome) {
            LinkBoard board;
            BoardPicture::Load(board, kBoard);
            board.SetupBoardCommand("random");
            // Seeded right before the step, so both runs of a seed start from the same random
            // state and must pick the same slide.
            NxaUtils::MyRandom::SetSeed(seed);
            EXPECT_TRUE(board.CheckMoveCommand());
            picture = BoardPicture::Render(board);
        }
        EXPECT_EQ(outcome[0], outcome[1]) << "seed " << seed;
        EXPECT_NE(std::find(slides.begin(), slides.end(), outcome[0]), slides.end()) << "seed " << seed;
        seen.insert(outcome[0]);
    }
    // The forty seeds must between them reach all four slides.
    EXPECT_EQ(seen.size(), 4u);
}

// A script whose chain of "wait", "keep" and "restart" comes back to where it was within one step
// would run for ever; each such step ends with one warning and the next step runs as usual.
TEST(BoardCommand, StepThatWouldLoopForeverEndsWithAWarning) {
    struct Case {
        const char* script;
        bool reported;  // what the step's first entry reports
    };
    for (const Case c : {Case{"restart", false}, Case{"wait,0;restart", false}, Case{"wait,-2;wait,0;restart", false},
                         Case{"keep,0;restart", true}}) {
        SCOPED_TRACE(c.script);
        LinkBoard board;
        BoardPicture::Load(board, kBoard);
        board.SetupBoardCommand(c.script);
        for (int step = 0; step < 4; ++step) {
            // A new capture for each step, so the count of 1 is per step, not for the whole
            // script.
            CoreLogCapture log;
            EXPECT_EQ(board.CheckMoveCommand(), c.reported);
            EXPECT_EQ(log.Count(Level::Warning), 1);
            EXPECT_EQ(log.lines.size(), 1u);
            EXPECT_TRUE(log.Contains(Level::Warning, "loops within one step"));
            EXPECT_EQ(BoardPicture::Render(board), kBoard);
        }
    }
}

// A long chain that ends is not a loop: 50000 waits and the left run in one step without a
// warning, so a guard that stopped after a small number of entries would fail here. The step
// reports false although the tiles slide, as with a single zero wait.
TEST(BoardCommand, LongChainOfZeroWaitsRunsInOneStep) {
    std::string script;
    for (int i = 0; i < 50000; ++i) script += "wait,0;";
    script += "left";
    CoreLogCapture log;
    LinkBoard board;
    BoardPicture::Load(board, kBoard);
    board.SetupBoardCommand(script);
    EXPECT_FALSE(board.CheckMoveCommand());
    EXPECT_EQ(BoardPicture::Render(board), (Picture{"AB..", "CD..", "EF.."}));
    EXPECT_FALSE(board.CheckMoveCommand());
    EXPECT_TRUE(log.lines.empty());
}
