// pairpath-level run in-process: exact output formats, exit statuses and one-line errors.

#include "tools/LevelToolRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

using leveltool::Lines;
using leveltool::OneLine;
using leveltool::Result;
using leveltool::Tool;

TEST(LevelTool, MatchPrintsTheFirstPathOrNoLink) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    // A board string lists its cells column by column, each from the bottom up, and coordinates
    // are (x,y) from the bottom left. "2x3:101000" thus has tiles at (0,0) and (0,2), and the link
    // runs through the empty cell between them. A path prints its two ends and the corners where
    // it turns.
    const std::vector<Case> cases = {
        {{"2x3:100001", "0", "0", "0", "1"}, "link: (0,0) (0,1)\n"},
        {{"2x3:101000", "0", "0", "0", "2"}, "link: (0,0) (0,2)\n"},
        {{"3x3:100000001", "0", "0", "2", "2"}, "link: (0,0) (0,2) (2,2)\n"},
        // Both bottom corners with full rows between: below the board.
        {{"4x2:11111111", "0", "0", "3", "0"}, "link: (0,0) (0,-1) (3,-1) (3,0)\n"},
        {{"4x2:11111111", "1", "0", "2", "1"}, "no link\n"},
        // A cell of the outer ring is a valid end; negative numbers are coordinates, not options.
        {{"2x2:1111", "0", "1", "2", "1"}, "link: (0,1) (0,2) (2,2) (2,1)\n"},
        // The search takes no start or end left of or below the board.
        {{"2x2:1111", "-1", "0", "1", "1"}, "no link\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"match"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Result r = Tool(args);
        // "no link" is an answer and not an error, so it goes to stdout with status 0 as well.
        EXPECT_EQ(r.status, 0) << c.args[0];
        EXPECT_EQ(r.out, c.out) << c.args[0];
        EXPECT_EQ(r.err, "");
    }
}

TEST(LevelTool, ScriptPrintsEveryStepWithTileLabels) {
    // 3 wide, 2 high: labels are x*2+y, so the tiles are 0, 1 (column 0), 3 (column 1), 4 (column 2).
    const Result r = Tool({"script", "3x2:110110", "right;flip", "--steps", "3"});
    EXPECT_EQ(r.status, 0);
    // Rows are printed from the top. "right" packs each row against the right edge, so the top row
    // "1 3 ." becomes ". 1 3". "flip" then swaps left and right and gives "3 1 .". The script is
    // used up at step 3, which reports false and leaves the board as it was.
    EXPECT_EQ(r.out,
              "step 1: true\n"
              ". 1 3\n"
              ". 0 4\n"
              "step 2: true\n"
              "3 1 .\n"
              "4 0 .\n"
              "step 3: false\n"
              "3 1 .\n"
              "4 0 .\n");
    EXPECT_EQ(r.err, "");

    // Without --steps the tool runs ten steps. The two waiting steps report false, and "up" runs
    // in step 3. With three lines a step, step n has its title at index (n-1)*3: 6 for step 3 and
    // 27 for step 10.
    const Result defaults = Tool({"script", "2x2:1001", "wait,2;up"});
    EXPECT_EQ(defaults.status, 0);
    const std::vector<std::string> lines = Lines(defaults.out);
    ASSERT_EQ(lines.size(), 30u);  // ten steps of a title and two rows
    EXPECT_EQ(lines[0], "step 1: false");
    EXPECT_EQ(lines[6], "step 3: true");
    EXPECT_EQ(lines[7], "0 3");
    EXPECT_EQ(lines[8], ". .");
    EXPECT_EQ(lines[27], "step 10: false");

    // Zero steps is a valid request that prints nothing; -1 is refused in
    // BadInputIsOneLineWithStatusTwo.
    EXPECT_EQ(Tool({"script", "2x2:1001", "up", "--steps", "0"}).out, "");
}

TEST(LevelTool, ScriptReportsCoreWarningsOnStderrAndKeepsGoing) {
    const Result rotate = Tool({"script", "2x2:1001", "rotate,45;restart", "--steps", "2"});
    EXPECT_EQ(rotate.status, 0);
    // Two steps of a title and two board rows: the failed rotation does not cut the output short.
    EXPECT_EQ(Lines(rotate.out).size(), 6u);
    // The restart runs the rotation again within step 2.
    EXPECT_EQ(rotate.err,
              "error: Invalid input; degrees must be a multiple of 90\n"
              "error: Invalid input; degrees must be a multiple of 90\n");

    const Result loop = Tool({"script", "2x2:1001", "restart", "--steps", "3"});
    EXPECT_EQ(loop.status, 0);
    // One warning for each of the three steps. A script of nothing but "restart" would not finish
    // a step by itself, so the step has to be broken off for the run to end.
    EXPECT_EQ(Lines(loop.err).size(), 3u);
    EXPECT_NE(loop.err.find("warning: command script loops"), std::string::npos);
}

TEST(LevelTool, ScriptRandomFollowsTheSeed) {
    std::set<std::string> outcomes;
    // Each seed runs twice and must repeat itself. The set then shows that the seed has an effect:
    // if it were ignored, all twelve runs would give the same text. Different seeds may still
    // agree, so only more than four outcomes are asked for.
    for (int seed = 0; seed < 12; ++seed) {
        const std::vector<std::string> args = {"script", "3x3:100010001", "random;random",     "--steps",
                                               "2",      "--seed",        std::to_string(seed)};
        const Result first = Tool(args);
        EXPECT_EQ(Tool(args).out, first.out) << seed;
        outcomes.insert(first.out);
    }
    EXPECT_GT(outcomes.size(), 4u);
}

TEST(LevelTool, CheckDealsAndPrintsIdsTilesAndAHintThatLinks) {
    const std::vector<std::string> args = {"check", "4x3:111111110111", "--pairs", "3", "--seed", "8"};
    const Result r = Tool(args);
    EXPECT_EQ(r.status, 1);  // 11 tiles: odd
    EXPECT_TRUE(OneLine(r.err)) << r.err;
    EXPECT_NE(r.err.find("odd number of tiles (11)"), std::string::npos);
    EXPECT_EQ(Tool(args).out, r.out);  // a seed makes the deal repeatable

    const std::vector<std::string> lines = Lines(r.out);
    // Three board rows, then tiles, reshuffles, hint and link.
    ASSERT_EQ(lines.size(), 7u);
    std::vector<std::vector<std::string>> cells;  // [row from the top][x]
    std::set<std::string> ids;
    for (int row = 0; row < 3; ++row) {
        const std::string& line = lines[static_cast<std::size_t>(row)];
        ASSERT_EQ(line.size(), 11u) << line;  // four two-character cells, one space apart
        cells.emplace_back();
        for (int x = 0; x < 4; ++x) {
            // A cell starts every three characters: two for the id and one for the space. An empty
            // cell is " .", padded to the same width, so it has to be compared with the blank.
            const std::string token = line.substr(static_cast<std::size_t>(x * 3), 2);
            if (x > 0) {
                EXPECT_EQ(line[static_cast<std::size_t>(x * 3 - 1)], ' ');
            }
            cells.back().push_back(token);
            if (token != " .") ids.insert(token);
        }
    }
    EXPECT_LE(ids.size(), 3u);
    // The board string asks for 11 tiles. The deal leaves one out so that the rest can pair up,
    // and the odd count is reported on stderr.
    EXPECT_EQ(lines[3], "tiles: 10");
    EXPECT_EQ(lines[4].rfind("reshuffles: ", 0), 0u);

    // "hint: (x,y) (x,y)" names two cells of equal id; the link line runs between them.
    int ax, ay, bx, by;
    // This must stop the test on failure, because the four coordinates are uninitialised until
    // sscanf has filled them.
    ASSERT_EQ(std::sscanf(lines[5].c_str(), "hint: (%d,%d) (%d,%d)", &ax, &ay, &bx, &by), 4) << lines[5];
    // The rows were read from the top, so y = 2 is index 0 and y = 0 is index 2.
    auto id = [&](int x, int y) { return cells[static_cast<std::size_t>(2 - y)][static_cast<std::size_t>(x)]; };
    EXPECT_NE(id(ax, ay), " .");
    EXPECT_EQ(id(ax, ay), id(bx, by));
    const std::string from = "(" + std::to_string(ax) + "," + std::to_string(ay) + ")";
    const std::string to = "(" + std::to_string(bx) + "," + std::to_string(by) + ")";
    EXPECT_EQ(lines[6].rfind("link: " + from + " ", 0), 0u) << lines[6];
    EXPECT_EQ(lines[6].substr(lines[6].size() - to.size()), to);
}

TEST(LevelTool, CheckReportsProblemsWithAFailingStatus) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string mention;
    };
    // Status 1 means the board was read but has a problem. Status 2 means the arguments were
    // refused, here because 11 columns or 17 rows exceed the limit.
    const std::vector<Case> cases = {
        {{"check", "2x2:1111", "--pairs", "2", "--seed", "1"}, 0, ""},
        {{"check", "3x1:111", "--seed", "1"}, 1, "odd number of tiles (3)"},
        {{"check", "2x2:1000", "--seed", "1"}, 1, "no pair of tiles can be linked"},
        {{"check", "2x2:1111", "--pairs", "40", "--seed", "1"}, 1, "idPairsCount 40"},
        {{"check", "11x2:1111"}, 2, "beyond 10x16"},
        {{"check", "2x17:1111"}, 2, "beyond 10x16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const Result r = Tool(c.args);
        EXPECT_EQ(r.status, c.status);
        if (c.mention.empty()) {
            EXPECT_EQ(r.err, "");
        } else {
            EXPECT_NE(r.err.find(c.mention), std::string::npos) << r.err;
        }
    }
    // A board without a move: its thousand reshuffles are counted, not printed.
    const Result stuck = Tool({"check", "2x2:1000", "--seed", "1"});
    // A single tile can never be linked, so the search for a playable order runs to its limit of
    // 1000 and the hint is "none".
    EXPECT_NE(stuck.out.find("reshuffles: 1000\nhint: none\n"), std::string::npos) << stuck.out;
    const Result full = Tool({"check", "2x2:1111", "--pairs", "1", "--seed", "3"});
    const std::vector<std::string> lines = Lines(full.out);
    // Two board rows and the four report lines. With one id everywhere any linkable pair matches,
    // so no reshuffle is needed and the first two cells are the hint.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], lines[1]);  // one id everywhere
    EXPECT_EQ(lines[0].substr(0, 2), lines[0].substr(3, 2));
    EXPECT_EQ(lines[2], "tiles: 4");
    EXPECT_EQ(lines[3], "reshuffles: 0");
    EXPECT_EQ(lines[4], "hint: (0,0) (0,1)");
    EXPECT_EQ(lines[5], "link: (0,0) (0,1)");
}

TEST(LevelTool, BadInputIsOneLineWithStatusTwo) {
    // Covers malformed sizes, a capital X, numbers that do not parse, missing arguments, an
    // unknown sub-command and no arguments at all. In each case stdout has to stay empty, so the
    // input must be refused before anything is printed.
    const std::vector<std::vector<std::string>> cases = {
        {"match", "garbage", "0", "0", "1", "1"},
        {"match", "3:111", "0", "0", "1", "1"},
        {"match", "0x4:1111", "0", "0", "1", "1"},
        {"match", "99999x99999:", "0", "0", "1", "1"},
        {"script", "4x-1:", "up"},
        {"check", "2X2:1111"},
        {"match", "2x2:1111", "0", "a", "1", "1"},
        {"match", "2x2:1111", "0"},
        {"script", "2x2:1111"},
        {"script", "2x2:1111", "up", "--steps", "-1"},
        {"check", "2x2:1111", "--pairs", "many"},
        {"solve", "2x2:1111"},
        {"simulate", "levels.csv", "--pace", "nan"},
        {"simulate", "levels.csv", "--pace", "inf"},
        {},
    };
    for (const auto& args : cases) {
        const Result r = Tool(args);
        const std::string name = args.empty() ? "(nothing)" : args.size() > 1 ? args[1] : args[0];
        EXPECT_EQ(r.status, 2) << name;
        EXPECT_EQ(r.out, "") << name;
        EXPECT_TRUE(OneLine(r.err)) << name << ": " << r.err;
        EXPECT_EQ(r.err.rfind("pairpath-level: ", 0), 0u) << r.err;
    }
}

TEST(LevelTool, HelpOnEverySubCommand) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{{"--help"},
                                                                                      {"match", "--help"},
                                                                                      {"script", "-h"},
                                                                                      {"check", "--help"},
                                                                                      {"validate", "--help"},
                                                                                      {"simulate", "--help"}}) {
        const Result r = Tool(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        // A lone "--help" expects the general usage; otherwise the sub-command's name has to
        // follow the program's. Help is a normal result, on stdout with status 0.
        const std::string usage = "Usage: pairpath-level" + (args.size() > 1 ? " " + args[0] : std::string());
        EXPECT_NE(r.out.find(usage), std::string::npos) << r.out;
    }
}
