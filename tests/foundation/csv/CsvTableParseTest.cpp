/*
 * Checks how CSV text is split into rows and cells, and what a table notes while parsing: quotes
 * that are never closed and the kind of line break. Most cases pair a text with the exact rows
 * expected and run through one shared test. The separator is a setting common to all tables, so
 * the test that changes it also has to restore it.
 */
#include <gtest/gtest.h>

#include "foundation/csv/CsvTable.h"
#include "support/CaseName.h"

using NxaUtils::EasyCSV::CsvTable;
using Rows = std::vector<std::vector<std::string>>;

namespace {

struct ParseCase {
    const char* label;
    std::string text;
    Rows rows;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.label; }

class CsvParse : public testing::TestWithParam<ParseCase> {};

TEST_P(CsvParse, GivesRows) {
    const ParseCase& c = GetParam();
    CsvTable table("t", c.text, false, false);
    EXPECT_EQ(table.RawDataList(), c.rows) << c.label;
}

// A std::string rather than a literal, so that chains such as Q + "x,y" + Q can be concatenated
// with +.
const std::string Q = "\"";

// A break ends a row and does not start another, so "\n" is one row with an empty cell, while
// empty text has no rows. CRLF counts as one break, but LF followed by CR counts as two and leaves
// an empty row between a and b.
INSTANTIATE_TEST_SUITE_P(LineBreaks, CsvParse,
                         testing::Values(ParseCase{"crlf", "a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
                                         ParseCase{"lf with final break", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
                                         ParseCase{"cr cr", "a\r\rb", {{"a"}, {""}, {"b"}}},
                                         ParseCase{"mixed", "a\r\nb\nc\rd", {{"a"}, {"b"}, {"c"}, {"d"}}},
                                         ParseCase{"lf cr is two breaks", "a\n\rb", {{"a"}, {""}, {"b"}}},
                                         ParseCase{"empty text", "", {}}, ParseCase{"only a break", "\n", {{""}}}),
                         testsupport::ReadableName());

// A quote opens quoting even in the middle of a cell, so ab"c,d" is the single cell abc,d. Of the
// four quotes in "a"b"c" only the third is kept, giving ab"c. Line breaks inside quotes are kept
// as written, CRLF included.
INSTANTIATE_TEST_SUITE_P(
    Quotes, CsvParse,
    testing::Values(ParseCase{"separator inside", Q + "x,y" + Q + ",z\n", {{"x,y", "z"}}},
                    ParseCase{"doubled quote", Q + "a" + Q + Q + "b" + Q + "\n", {{"a\"b"}}},
                    ParseCase{"text after closing quote", Q + "a" + Q + "b" + Q + "c" + Q + "\n", {{"ab\"c"}}},
                    ParseCase{"empty quoted cell", Q + Q + ",z\n", {{"", "z"}}},
                    ParseCase{"empty quoted cell then break", Q + Q + "\n", {{""}}},
                    ParseCase{"lf inside quotes", Q + "l1\nl2" + Q + ",z", {{"l1\nl2", "z"}}},
                    ParseCase{"crlf inside quotes", Q + "l1\r\nl2" + Q + "\r\n", {{"l1\r\nl2"}}},
                    ParseCase{"quote mid cell opens quoting", "ab" + Q + "c,d" + Q + "\n", {{"abc,d"}}},
                    ParseCase{"unclosed quote runs to the end", Q + "a,b\nc", {{"a,b\nc"}}}),
    testsupport::ReadableName());

// A separator at the end stands for one more empty cell, whether or not a break follows: "x,y,"
// has three cells. Rows are not padded to equal length.
INSTANTIATE_TEST_SUITE_P(
    LastRow, CsvParse,
    testing::Values(ParseCase{"trailing separator without break keeps the row", "a\nx,y,", {{"a"}, {"x", "y", ""}}},
                    ParseCase{"trailing separator with break keeps empty cell", "x,y,\n", {{"x", "y", ""}}},
                    ParseCase{"last cell present", "x,y", {{"x", "y"}}},
                    ParseCase{"lone quoted empty cell at end is kept", Q + Q, {{""}}},
                    ParseCase{"empty last cell of a crlf table", "a,b\r\n1,", {{"a", "b"}, {"1", ""}}},
                    ParseCase{"ragged rows", "a,b,c\nd\n", {{"a", "b", "c"}, {"d"}}}),
    testsupport::ReadableName());

TEST(CsvTableBrokenQuote, NamesTheLineWhereTheCellBegan) {
    struct Case {
        std::string text;
        std::string problem;
    };
    for (const Case& c : {Case{"a,b\r\nc,\"d\r\ne,f\r\n", "quote opened on line 2 is never closed"},
                          Case{"a\n\"x\"\"y\n\nz", "quote opened on line 2 is never closed"},
                          Case{"a\rb\r\"\"c\"d", "quote opened on line 3 is never closed"}}) {
        CsvTable table("t", c.text, false, false);
        ASSERT_EQ(table.ParseProblems().size(), 1u) << c.text;
        EXPECT_EQ(table.ParseProblems()[0], c.problem) << c.text;
    }
    // A cell may span lines without being a problem, provided its quote is closed.
    CsvTable closed("t", "a,\"b\nc\"\n", false, false);
    EXPECT_TRUE(closed.ParseProblems().empty());
}

TEST(CsvTableLineBreak, FirstTextWithBreakDecides) {
    struct Case {
        std::string text;
        CsvTable::LineBreak expected;
    };
    // Within one text CRLF is reported even though a lone LF comes before it.
    for (const Case& c : {Case{"a\nb\r\nc", CsvTable::LineBreak::CRLF}, Case{"a\rb\nc", CsvTable::LineBreak::CR},
                          Case{"a\nb", CsvTable::LineBreak::LF}, Case{"a,b", CsvTable::LineBreak::None}}) {
        CsvTable table("t", c.text, false, false);
        EXPECT_EQ(table.DetectedLineBreak(), c.expected) << c.text;
    }
    CsvTable table("t", "a\nb", false, false);
    // Once a break kind is known, appended text does not change it. A table whose first text had
    // no break takes the kind from the appended one, as below.
    table.Append("c\r\nd");
    EXPECT_EQ(table.DetectedLineBreak(), CsvTable::LineBreak::LF);
    CsvTable later("t", "a,b", false, false);
    later.Append("c\r\nd");
    EXPECT_EQ(later.DetectedLineBreak(), CsvTable::LineBreak::CRLF);
}

TEST(CsvTableSeparator, InitChangesParsingForEveryTable) {
    CsvTable::Init(';');
    CsvTable table("t", "a;b,c\n", false, false);
    // Restored at once, since later tables would otherwise split at semicolons. The rows checked
    // next still show the semicolon split, so the setting in force at construction is the one that
    // counts.
    CsvTable::Init(CsvTable::DEFAULT_SEPARATOR);
    EXPECT_EQ(table.RawDataList(), (Rows{{"a", "b,c"}}));
}

// No byte of a multi-byte character may be taken for a separator or a quote; only the ASCII comma
// outside the quotes splits the row.
TEST(CsvTableSeparator, MultiByteTextPassesThrough) {
    CsvTable table("t", "关卡,\"棋盘,二\"\n", false, false);
    EXPECT_EQ(table.RawDataList(), (Rows{{"关卡", "棋盘,二"}}));
}

}  // namespace
