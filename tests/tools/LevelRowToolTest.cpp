// pairpath-level row: a level line as the board editor copies it, checked as a table row.

#include "tools/LevelToolRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using leveltool::OneLine;
using leveltool::Result;
using leveltool::Tool;

TEST(LevelRow, ChecksACopiedLineAsATableRow) {
    struct Case {
        std::string line;
        int status;
        std::string out;  // the whole line when it ends in '\n', else a part of it
    };
    const std::vector<Case> cases = {
        {"4\t\t4x4:1111111111111111", 0, "4x4 tiles 16 pairs 4: ok\n"},
        // A script with ',' reads back whole, as the table's quoting keeps it.
        {"2\twait,1;left;keep,3\t4x2:11111111", 0, "4x2 tiles 8 pairs 2: ok\n"},
        {"0\tup\t2x2:1001", 0, "2x2 tiles 2 pairs 0: ok\n"},
        {"4\t\t2x2:1111\r\n", 0, "2x2 tiles 4 pairs 4: ok\n"},
        {"4\t\t3x3:111111111", 1, "odd tile count (9)"},
        {"4\t\t11x2:1111", 1, "size 11x2 is beyond 10x16"},
        {"4\t\t2x2", 1, "no ':' after the size"},
        {"29\t\t2x2:1111", 1, "pairs 29 outside 0..28"},
        {"two\t\t2x2:1111", 1, "Csv padding data error! pairs"},
        {"4\tjump,2;up\t2x2:1111", 1, "unknown script word \"jump\" in \"jump,2\""},
        {"4\trestart\t2x2:1111", 1, "script loops within one step"},
        {"2\trotate,90\t4x2:11110000", 0, "ok (note: \"rotate,90\" does nothing on a 4x2 board)"},
    };
    for (const Case& c : cases) {
        const Result r = Tool({"row", c.line});
        EXPECT_EQ(r.status, c.status) << c.line;
        EXPECT_EQ(r.err, "") << c.line;
        EXPECT_TRUE(OneLine(r.out)) << r.out;
        if (!c.out.empty() && c.out.back() == '\n') {
            EXPECT_EQ(r.out, c.out) << c.line;
        } else {
            EXPECT_NE(r.out.find(c.out), std::string::npos) << c.line << " gave " << r.out;
        }
    }
}

TEST(LevelRow, RefusesALineThatIsNotThreePieces) {
    for (const char* line : {"4x4:1111111111111111", "4\t4x4:1111111111111111", "4\t\t2x2:1111\textra", ""}) {
        const Result r = Tool({"row", line});
        EXPECT_EQ(r.status, 2) << line;
        EXPECT_EQ(r.out, "") << line;
        EXPECT_TRUE(OneLine(r.err)) << r.err;
        EXPECT_NE(r.err.find("PAIRS<TAB>SCRIPT<TAB>BOARD"), std::string::npos) << r.err;
    }
}
