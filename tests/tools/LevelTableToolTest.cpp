// pairpath-level validate and simulate, in-process, on the shipped level table and on small
// tables written for the case.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/csv/CsvHelper.h"
#include "linkboard/BoardString.h"
#include "play/CSVLevelData.h"
#include "support/SharedStoreSandbox.h"
#include "support/TempFolder.h"
#include "tools/LevelToolRun.h"

using leveltool::Lines;
using leveltool::OneLine;
using leveltool::Result;
using leveltool::Tool;

namespace {

// PP_SOURCE_DIR has to come from the build as a string literal. The path therefore points into the
// source tree and does not depend on the folder the test is started from.
const std::string kShipped = std::string(PP_SOURCE_DIR) + "/assets/config/levels.csv";
// Two rows come before the first level: row 0 holds the column names and row 1 their types. That
// is why the first level row is reported as row 2 throughout these tests.
const std::string kHeader = "id,level,pairs,command,board\r\nint,int,int,string,string\r\n";

// The returned path lies inside folder_, so the object has to outlive each tool run that reads the
// file. Writing the same name again replaces the earlier content, which a loop over cases can rely
// on.
class Tables {
public:
    // Writes header + rows (CRLF) to a file and gives its path.
    std::string Write(const std::string& name, const std::vector<std::string>& rows,
                      const std::string& header = kHeader) {
        std::string text = header;
        for (const std::string& row : rows) text += row + "\r\n";
        const auto path = folder_ / name;
        // Binary mode keeps each "\r\n" exactly as written on any platform. The stream is a
        // temporary, so it is flushed and closed at the end of this statement, before the path
        // goes to the tool.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

private:
    TempFolder folder_;
};

// One simulate line, read back.
struct Played {
    // An id of -1 is left standing when a line does not parse, so it cannot be mistaken for level
    // 0.
    int id = -1, w = 0, h = 0, tiles = 0, taps = 0, reshuffles = 0, hammer = 0, redpacket = 0;
    float seconds = 0;
    std::string verdict;
};

// Reads the line with one sscanf pattern, so a change to the tool's line format has to be repeated
// here. Ten conversions mean that every field was found. The check is an EXPECT because an ASSERT
// cannot be used in a function that returns a value. The %15s limit leaves room for the terminator
// in the 16 characters of verdict.
Played ReadPlayed(const std::string& line) {
    Played p;
    char verdict[16] = {};
    const int n =
        std::sscanf(line.c_str(), "id %d %dx%d tiles %d taps %d reshuffles %d hammer %d redpacket %d seconds %f %15s",
                    &p.id, &p.w, &p.h, &p.tiles, &p.taps, &p.reshuffles, &p.hammer, &p.redpacket, &p.seconds, verdict);
    EXPECT_EQ(n, 10) << line;
    p.verdict = verdict;
    return p;
}

// Level lines of a simulate run (all but the summary).
std::vector<Played> PlayedLevels(const Result& r) {
    // Picks lines by the prefix "id ", which a "not played" line carries too. Such a line has no
    // size after the id, so ReadPlayed would stop at one field and fail its count. Use this only
    // for runs in which every requested level starts; the test with a gap in the ids reads its
    // lines directly.
    std::vector<Played> levels;
    for (const std::string& line : Lines(r.out))
        if (line.rfind("id ", 0) == 0) levels.push_back(ReadPlayed(line));
    return levels;
}

// Output without a line gives an empty string, since back() on an empty vector is undefined. The
// comparison in the caller then fails with a readable message.
std::string Summary(const Result& r) {
    const auto lines = Lines(r.out);
    return lines.empty() ? "" : lines.back();
}

}  // namespace

TEST(LevelTable, ShippedTableValidatesClean) {
    const Result r = Tool({"validate", kShipped});
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.err, "");
    const auto lines = Lines(r.out);
    // 120 level rows and the summary line make 121. The table may grow without a change here,
    // because the expected summary below is built from the number of lines.
    ASSERT_GE(lines.size(), 121u);
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::string ok = ": ok";
        // An ends-with test. The min keeps the start position from wrapping below zero when a line
        // is shorter than the four characters of ": ok". A row with a note fails as well, because
        // its note follows the "ok": the shipped table has to be free of notes, not just of
        // failures.
        EXPECT_EQ(lines[i].substr(lines[i].size() - std::min(lines[i].size(), ok.size())), ok) << lines[i];
    }
    const size_t rows = lines.size() - 1;
    EXPECT_EQ(lines.back(), "validate: " + std::to_string(rows) + " rows, " + std::to_string(rows) + " ok, 0 failing");
}

TEST(LevelTable, ShippedTableGrowsAndUsesEveryScriptWord) {
    using NxaUtils::EasyCSV::CsvHelper;
    using NxaUtils::EasyCSV::CSVLevelData;
    std::ifstream in(kShipped, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The table is created under the name "shipped levels", and PaddingData below asks for its
    // rows by that same name. The two strings have to stay equal.
    const auto& table = CsvHelper::Create("shipped levels", text, true, true);
    ASSERT_GE(table.RowCount() - 2, 120);

    std::set<std::string> words, boards;
    int shaped = 0, rotateOffSquare = 0;
    std::vector<int> tiles, pairs;
    for (int row = 2; row < table.RowCount(); ++row) {
        const auto level = CsvHelper::PaddingData<CSVLevelData>("shipped levels", row);
        const auto board = LinkSystem::BoardString::Parse(level.board);
        ASSERT_TRUE(board.ok()) << level.board;
        tiles.push_back(board.TileCount());
        pairs.push_back(level.pairs);
        boards.insert(level.board);
        // The comparison adds 0 or 1: a board counts as shaped when at least one of its cells
        // holds no tile.
        shaped += board.TileCount() < board.width() * board.height();
        std::string entry;
        std::istringstream script(level.command);
        while (std::getline(script, entry, ';')) {
            // Without a comma find gives npos, and substr then takes the whole entry. "wait,2"
            // gives "wait", and "mirror" stays "mirror".
            const std::string word = entry.substr(0, entry.find(','));
            // Directions are recorded apart by whether they have a parameter, so the table must
            // use both forms: "up,2" is stored as "up,N" and a plain "up" as "up". Other words are
            // stored without their parameter, so "rotate,90" and "rotate,180" both count as
            // "rotate".
            words.insert(word == "up" || word == "down" || word == "left" || word == "right"
                             ? word + (entry.find(',') == std::string::npos ? "" : ",N")
                             : word);
            // Counts rotations on boards that are not square. The validator notes that "rotate,90"
            // does nothing on a 4x2 board, so a shipped script must not contain a rotation there.
            rotateOffSquare += word == "rotate" && board.width() != board.height();
        }
    }
    for (const char* word :
         {"up",     "down", "left",   "right", "up,N", "down,N",   "left,N",     "right,N", "move",    "align",
          "mirror", "flip", "rotate", "wait",  "keep", "vertical", "horizontal", "clear",   "restart", "random"})
        EXPECT_TRUE(words.contains(word)) << word;
    EXPECT_EQ(rotateOffSquare, 0);
    EXPECT_GT(shaped, static_cast<int>(tiles.size()) / 2);
    EXPECT_GT(boards.size(), tiles.size() * 9 / 10);  // hardly a board twice

    // The first levels are small with few pictures; each later tenth of the table is, on average,
    // at least as large and as varied as the one before.
    for (int i = 0; i < 5; ++i) {
        EXPECT_LE(tiles[static_cast<size_t>(i)], 16);
        EXPECT_LE(pairs[static_cast<size_t>(i)], 4);
    }
    // Integer division: 120 levels give parts of 12, and 125 give 12 as well, with the last five
    // in no part. All parts have the same length, so their sums can be compared in place of
    // averages.
    const size_t tenth = tiles.size() / 10;
    double lastTiles = 0, lastPairs = 0;
    for (size_t part = 0; part < 10; ++part) {
        double t = 0, p = 0;
        for (size_t i = part * tenth; i < (part + 1) * tenth; ++i) t += tiles[i], p += pairs[i];
        // The tile sum may drop to nine tenths of the part before, so a part after one with 300
        // tiles needs at least 270. The sum of pairs has no such slack and must rise every time.
        EXPECT_GE(t, lastTiles * 0.9) << "tenth " << part;
        EXPECT_GT(p, lastPairs) << "tenth " << part;
        lastTiles = t, lastPairs = p;
    }
    // 28 is the highest value the validator accepts for pairs, so the table ends at the top of the
    // range.
    EXPECT_EQ(pairs.back(), 28);
}

TEST(LevelTable, ValidateReportsEveryBrokenRow) {
    // Rows by position; the id of each is its position unless the case is about the id.
    struct Case {
        std::string row;
        std::string problem;  // empty: the row is fine
    };
    // The id of a case is tied to its index, so a case inserted in the middle shifts the expected
    // id of all that follow. The empty row still takes a position: it is index 17, and the row
    // after it has id 18. An unquoted "rotate,45" splits into two cells and breaks the column
    // count, while the quoted form reaches the script check. The last row has 2+4+4+2 = 12 tiles
    // and is fine.
    const std::vector<Case> cases = {
        {"0,1,2,,2x2:1111", ""},
        {"1,2,4,,3x3:111111111", "odd tile count (9)"},
        {"2,3,4,,11x2:1111", "size 11x2 is beyond 10x16"},
        {"3,4,2,,2x17:11", "size 2x17 is beyond 10x16"},
        {"4,5,29,,2x2:1111", "pairs 29 outside 0..28"},
        {"5,6,-1,,2x2:1111", "pairs -1 outside 0..28"},
        {"6,7,4,\"jump,2;up\",2x2:1111", "unknown script word \"jump\" in \"jump,2\""},
        {"7,8,4,restart,2x2:1111", "script loops within one step"},
        {"8,9,4,\"wait,0;restart\",2x2:1111", "script loops within one step"},
        {"10,11,4,,2x2:1111", "id 10 where the row order gives 9"},
        {"x,12,4,,2x2:1111", "Csv padding data error! id"},
        {"11,12,two,,2x2:1111", "Csv padding data error! pairs"},
        {"12,13,4,rotate,45,2x2:1111", "6 cells for 5 columns"},
        {"13,14,4,\"rotate,45\",2x2:1111", "\"rotate,45\": degrees must be a multiple of 90"},
        {"14,15,4,\"up,x\",2x2:1111", "parameter \"x\" of \"up,x\" is not a whole number"},
        {"15,16,4,,2x2", "no ':' after the size"},
        {"16,17,4,,2x2:0000", "no tiles"},
        {"", "empty row"},
        {"18,19,0,\"wait,2;up;keep,3;down\",4x4:0110111111110110", ""},
    };
    Tables tables;
    std::vector<std::string> rows;
    for (const Case& c : cases) rows.push_back(c.row);
    const Result r = Tool({"validate", tables.Write("broken.csv", rows)});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "");
    const auto lines = Lines(r.out);
    // One line for each row, broken or not, and then the summary. This has to hold before lines[i]
    // may be matched with cases[i].
    ASSERT_EQ(lines.size(), cases.size() + 1) << r.out;
    int failing = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string& line = lines[i];
        // Index 0 is table row 2, after the two header rows. The space after the number keeps "row
        // 2" from matching "row 20".
        EXPECT_EQ(line.rfind("row " + std::to_string(i + 2) + " ", 0), 0u) << line;
        if (cases[i].problem.empty()) {
            EXPECT_NE(line.find(": ok"), std::string::npos) << line;
        } else {
            ++failing;
            EXPECT_EQ(line.find(": ok"), std::string::npos) << line;
            EXPECT_NE(line.find(cases[i].problem), std::string::npos) << line;
        }
    }
    // With these 19 cases, two of them fine, the line reads "validate: 19 rows, 2 ok, 17 failing".
    EXPECT_EQ(lines.back(), "validate: " + std::to_string(cases.size()) + " rows, " +
                                std::to_string(cases.size() - static_cast<size_t>(failing)) + " ok, " +
                                std::to_string(failing) + " failing");
}

TEST(LevelTable, ValidateNotesWhatPlaysButLooksWrong) {
    Tables tables;
    // In the second row the restart is step 3 and runs "down" again within that step, so tiles
    // move in a step that does not report it. In the third row "wait,0" takes no step of its own,
    // so "flip" already runs in step 1. The fourth row restarts onto a wait of one step, so no
    // tile moves in the restart's step and no note is expected.
    const Result r = Tool({"validate", tables.Write("notes.csv", {
                                                                     "0,1,2,\"rotate,90\",4x2:11110000",
                                                                     "1,2,2,\"down;left;restart\",3x3:110000011",
                                                                     "2,3,2,\"wait,0;flip\",3x3:110000011",
                                                                     "3,4,2,\"wait,1;down;left;restart\",3x3:110000011",
                                                                     "4,5,2,,2x3:1111",
                                                                 })});
    // A note leaves the row ok, so the exit status stays 0.
    EXPECT_EQ(r.status, 0) << r.out;
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_NE(lines[0].find(": ok (note: \"rotate,90\" does nothing on a 4x2 board)"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("ok (note: step 3 moves tiles without reporting it"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("ok (note: step 1 moves tiles without reporting it"), std::string::npos) << lines[2];
    EXPECT_EQ(lines[3].find("note"), std::string::npos) << lines[3];
    EXPECT_NE(lines[4].find("ok (note: 4 cell characters for 6 cells)"), std::string::npos) << lines[4];
}

TEST(LevelTable, ValidateReportsTableProblemsAndUnreadableFiles) {
    Tables tables;
    struct Case {
        std::string header;
        std::vector<std::string> rows;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {"id,level,command,board\r\nint,int,string,string\r\n",
         {"0,1,,2x2:1111"},
         "table: no column \"pairs\" in row 0"},
        {"id,level,pairs,command,board\r\nint,int,string,string,string\r\n",
         {"0,1,2,,2x2:1111"},
         "table: column \"pairs\" has type \"string\" in row 1, not \"int\""},
        {"id,level,pairs,command,board\r\n",
         {},
         "table: the table needs a row of column names and a row of column types"},
        {kHeader, {}, "table: no level rows"},
    };
    for (const Case& c : cases) {
        // Each case writes table.csv anew, with its own header, before the tool reads it.
        const Result r = Tool({"validate", tables.Write("table.csv", c.rows, c.header)});
        EXPECT_EQ(r.status, 1) << c.problem;
        // The appended line break requires the problem to end its line, so extra text behind the
        // message fails the test.
        EXPECT_NE(r.out.find(c.problem + "\n"), std::string::npos) << r.out;
    }
    // One path names a file that was not written, the other a directory. Both give status 2 and
    // nothing on stdout, whereas a readable table with problems gives status 1 and a report.
    for (const std::string& path : {tables.Write("x.csv", {}) + ".missing", std::string(PP_SOURCE_DIR)}) {
        const Result missing = Tool({"validate", path});
        EXPECT_EQ(missing.status, 2);
        EXPECT_EQ(missing.out, "");
        EXPECT_TRUE(OneLine(missing.err)) << missing.err;
    }
}

TEST(LevelTable, SimulateClearsSmallLevelsAtThePace) {
    Tables tables;
    const std::string file = tables.Write("small.csv", {
                                                           "0,1,1,,2x2:1111",
                                                           "1,2,2,,4x2:11111111",
                                                           "2,3,3,,3x4:111011110111",
                                                           "3,4,3,down,4x4:1111100110011111",
                                                           "4,5,0,,4x3:111111111111",
                                                           "5,6,4,,4x4:1111111111111111",
                                                           "6,7,4,\"wait,1;left;restart\",4x4:1111111111111111",
                                                           "7,8,5,mirror,5x4:11111111111111111111",
                                                       });
    // Both paces are needed because the 0.5 s glide decides the first tap only at the quick one:
    // half of 1.2 is 0.6 and above it, half of 0.6 is 0.3 and below it.
    for (const float pace : {1.2f, 0.6f}) {
        SCOPED_TRACE(pace);
        const Result r = Tool({"simulate", file, "--seed", "5", "--pace", std::to_string(pace)});
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        const std::vector<Played> levels = PlayedLevels(r);
        ASSERT_EQ(levels.size(), 8u) << r.out;
        const std::vector<std::pair<int, int>> sizes = {{2, 2}, {4, 2}, {3, 4}, {4, 4}, {4, 3}, {4, 4}, {4, 4}, {5, 4}};
        for (size_t i = 0; i < levels.size(); ++i) {
            const Played& p = levels[i];
            SCOPED_TRACE(p.id);
            EXPECT_EQ(p.id, static_cast<int>(i));
            EXPECT_EQ(std::make_pair(p.w, p.h), sizes[i]);
            EXPECT_EQ(p.verdict, "cleared");
            // Two taps per match; a hammer strike takes a pair without any.
            EXPECT_GE(p.taps + 2 * p.hammer, p.tiles);
        }
        // The board string has twelve cells, two of them 0.
        EXPECT_EQ(levels[2].tiles, 10);
        // Full boards without items or moves: a match every pace, the first tap once the dealt tiles
        // have glided to their cells (0.5 s) and half a pace has passed.
        auto paced = [&](const Played& p) { return std::max(pace / 2, 0.5f) + (p.tiles - 1) * pace / 2; };
        // There is a tap every half pace, so the last of n taps comes n-1 half paces after the
        // first. For the 2x2 board at pace 1.2 that is 0.6 + 3 * 0.6 = 2.4 s, and at pace 0.6 it
        // is 0.5 + 3 * 0.3 = 1.4 s.
        for (size_t i : {0u, 1u, 4u}) EXPECT_NEAR(levels[i].seconds, paced(levels[i]), 0.05f) << i;
        // The slide after the first match blocks taps for 0.6 s, longer than half a quick pace.
        EXPECT_GE(levels[3].seconds, paced(levels[3]) + (pace < 1.2f ? 0.25f : -0.05f));
        // The board's red packet: never before level 5, then at most every second level start.
        const std::vector<int> redpackets = {0, 0, 0, 0, 0, 1, 0, 1};
        for (size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(levels[i].redpacket, redpackets[i]) << i;
        // Level 6 always carries a hammer; the level after a hammer level never does.
        EXPECT_LE(levels[6].hammer, 1);
        EXPECT_EQ(levels[7].hammer, 0);
        for (size_t i = 0; i < 6; ++i) EXPECT_EQ(levels[i].hammer, 0) << i;
        EXPECT_EQ(Summary(r).rfind("simulate: 8 levels, 8 cleared, 0 timeout; slowest id ", 0), 0u) << Summary(r);
    }

    // The range includes both ends and selects by the id column. The level column is one higher in
    // this table, so a selection by level would return ids 1 and 2. A single number, as in the
    // next run, selects one level.
    const Result some = Tool({"simulate", file, "--levels", "2-3", "--seed", "5"});
    const auto levels = PlayedLevels(some);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].id, 2);
    EXPECT_EQ(levels[1].id, 3);
    const Result one = Tool({"simulate", file, "--levels", "7", "--seed", "5"});
    ASSERT_EQ(PlayedLevels(one).size(), 1u);
    EXPECT_EQ(PlayedLevels(one)[0].id, 7);
}

TEST(LevelTable, SimulateWithASeedRepeats) {
    const std::vector<std::string> args = {"simulate", kShipped, "--levels", "60-66", "--seed", "11"};
    const Result first = Tool(args);
    EXPECT_EQ(first.status, 0) << first.out << first.err;
    // Both runs happen in this process, so random state carried over from the first would show up
    // as different output. The whole text is compared, times and summary included.
    EXPECT_EQ(Tool(args).out, first.out);
}

TEST(LevelTable, SimulateReportsATimeoutAndPlaysOn) {
    Tables tables;
    // 160 tiles are 80 matches, which take about 240 s at a pace of 3. The level ends at 150 s, so
    // it cannot be cleared, whatever the deal.
    const std::string full(160, '1');
    const std::string file = tables.Write("slow.csv", {"0,1,20,," + std::string("10x16:") + full, "1,2,1,,2x2:1111"});
    const Result r = Tool({"simulate", file, "--pace", "3", "--seed", "2"});
    EXPECT_EQ(r.status, 1);
    const auto levels = PlayedLevels(r);
    ASSERT_EQ(levels.size(), 2u) << r.out;
    EXPECT_EQ(levels[0].verdict, "timeout");
    EXPECT_NEAR(levels[0].seconds, 150.0f, 1.0f);
    EXPECT_LT(levels[0].taps, 160);
    EXPECT_EQ(levels[1].verdict, "cleared");
    // Half a pace before the first tap and three more between the four taps: 1.5 + 3 * 1.5 = 6 s.
    // The time starts afresh for this level and does not include the 150 s before it.
    EXPECT_NEAR(levels[1].seconds, 6.0f, 0.1f);
    EXPECT_NE(Summary(r).find("2 levels, 1 cleared, 1 timeout"), std::string::npos) << Summary(r);
}

TEST(LevelTable, SimulateReportsLevelsTheGameWillNotStartAndPlaysOn) {
    Tables tables;
    // Id 2 is missing: the game refuses that level, both when advancing to it and when asked.
    const std::string file =
        tables.Write("gap.csv", {"0,1,1,,2x2:1111", "1,2,1,,2x2:1111", "3,4,1,,2x2:1111", "4,5,1,,2x2:1111"});
    // Starting at 0 reaches the gap by advancing from id 1; starting at 2 asks for the missing
    // level first.
    for (const std::string from : {"0", "2"}) {
        const Result r = Tool({"simulate", file, "--levels", from + "-3", "--seed", "4"});
        EXPECT_EQ(r.status, 1);
        const auto lines = Lines(r.out);
        // The refused level takes the place its result would have had: third of the four lines for
        // 0-3, first of the two for 2-3. The summary adds one line in either case.
        const size_t skipped = from == "0" ? 2 : 0;
        ASSERT_EQ(lines.size(), (from == "0" ? 4u : 2u) + 1) << r.out;
        EXPECT_EQ(lines[skipped], "id 2 not played: the game did not start it");
        EXPECT_EQ(ReadPlayed(lines[skipped + 1]).id, 3);
        EXPECT_EQ(ReadPlayed(lines[skipped + 1]).verdict, "cleared");
        EXPECT_NE(lines.back().find(" 0 timeout, 1 not played;"), std::string::npos) << lines.back();
        EXPECT_NE(r.err.find("level 2 has no row"), std::string::npos) << r.err;
    }
}

TEST(LevelTable, SimulateClearsEveryShippedLevelInTime) {
#if defined(PP_SANITIZED)
    // Ten times slower under the sanitizers: the first levels there, the whole table in the normal run.
    const Result r = Tool({"simulate", kShipped, "--seed", "1", "--levels", "0-24"});
    // The range 0-24 includes both ends, so 25 levels.
    const size_t expected = 25;
#else
    const Result r = Tool({"simulate", kShipped, "--seed", "1"});
    const size_t expected = 120;
#endif
    EXPECT_EQ(r.status, 0) << r.err;
    const auto levels = PlayedLevels(r);
    ASSERT_GE(levels.size(), expected);
    for (const Played& p : levels) {
        EXPECT_EQ(p.verdict, "cleared") << p.id;
        // 150 s is where a level ends as a timeout, as the slow board in
        // SimulateReportsATimeoutAndPlaysOn shows.
        EXPECT_LT(p.seconds, 150.0f) << p.id;
    }
    EXPECT_NE(Summary(r).find(std::to_string(levels.size()) + " cleared, 0 timeout"), std::string::npos);
}

TEST(LevelTable, SimulateLeavesThePlayersSettingsAlone) {
    SharedStoreSandbox sandbox;
    const std::string key = "gameGameSave+SaveData";
    // Level 42 lies outside the simulated range 0-6, so progress written by the run under this key
    // would differ from the record.
    const std::string record = R"({"level":42,"firstPlayFlag":true})";
    sandbox.Store().SetString(key, record);
    const Result r = Tool({"simulate", kShipped, "--levels", "0-6", "--seed", "3"});
    EXPECT_EQ(r.status, 0);
    sandbox.Reopen();
    EXPECT_EQ(sandbox.Store().GetString(key), record);
}

TEST(LevelTable, SimulateRejectsBadArgumentsInOneLine) {
    Tables tables;
    // The first row has an id that is no number, the second a board without the ':' after its
    // size. With both skipped no level is left to play.
    const std::string unplayable = tables.Write("unplayable.csv", {"x,1,2,,2x2:1111", "1,2,2,,2x2"});
    const std::vector<std::vector<std::string>> cases = {
        {"simulate", kShipped, "--levels", "5-2"},
        {"simulate", kShipped, "--levels", "a-b"},
        {"simulate", kShipped, "--levels", "-3"},
        {"simulate", kShipped, "--pace", "0"},
        {"simulate", kShipped, "--seed", "x"},
        {"simulate", kShipped + ".missing"},
        {"simulate"},
    };
    for (const auto& args : cases) {
        const Result r = Tool(args);
        // Names the failing case by its option and value, or by its last argument when there is no
        // option.
        const std::string name = args.size() > 2 ? args[2] + " " + args.back() : args.back();
        EXPECT_EQ(r.status, 2) << name;
        EXPECT_TRUE(OneLine(r.err)) << name << ": " << r.err;
        EXPECT_EQ(r.err.rfind("pairpath-level: ", 0), 0u) << r.err;
    }
    // The game's reasons for skipping rows come first, then why nothing was played.
    const Result r = Tool({"simulate", unplayable});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    const auto lines = Lines(r.err);
    // Two skipped rows, one further line that is not checked here, and the final reason. The first
    // skipped row is named without an id because its id cell cannot be read.
    ASSERT_EQ(lines.size(), 4u) << r.err;
    EXPECT_NE(lines[0].find("row 2 skipped"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("row 3 (id 1) skipped"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[3], "pairpath-level: the table has no level the game can play");
}

TEST(LevelTable, ValidateKeepsALastRowWithAnEmptyLastCellAndNamesABrokenQuote) {
    struct Case {
        std::string text;
        std::string summary;
        std::string tableProblem;
        size_t lines;
    };
    const std::vector<Case> cases = {
        {kHeader + "0,1,2,,2x2:1111\r\n1,2,2,,2x2:1111,", "validate: 2 rows, 2 ok, 0 failing", "", 3},
        {kHeader + "0,1,2,,2x2:1111\r\n1,2,2,\"up,2x2:1111\r\n2,3,2,,2x2:1111\r\n",
         "validate: 2 rows, 1 ok, 1 failing, 1 table problems", "table: quote opened on line 4 is never closed", 4},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        const auto path = folder / "t.csv";
        // Written directly because Tables::Write ends every row with a line break, which would
        // remove the first case.
        std::ofstream(path, std::ios::binary) << c.text;
        const Result r = Tool({"validate", path.string()});
        const auto lines = Lines(r.out);
        ASSERT_EQ(lines.size(), c.lines) << r.out;
        EXPECT_EQ(lines.back(), c.summary) << r.out;
        EXPECT_EQ(r.status, c.tableProblem.empty() ? 0 : 1);
        if (!c.tableProblem.empty()) {
            EXPECT_EQ(lines.front(), c.tableProblem) << r.out;
        }
        // Every report is one line: the cell's line breaks are not written raw.
        EXPECT_EQ(r.out.find('\r'), std::string::npos);
    }
}
