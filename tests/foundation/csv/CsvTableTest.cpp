/*
 * Covers what a table does once its text is parsed: reading, growing, inserting, removing,
 * searching and writing back to text. Cells are reached by position or through two indexes, column
 * names from row 0 and row ids from column 0, which are filled only if the third and fourth
 * constructor arguments ask for them. A failed lookup answers -1, and a read that uses it gives
 * empty text. Edits do not fully rebuild the indexes, so some tests fix which old entries remain.
 */
#include <gtest/gtest.h>

#include "foundation/csv/CsvTable.h"

using NxaUtils::EasyCSV::CsvTable;
using NxaUtils::EasyCSV::CsvTableCoords;
using Rows = std::vector<std::vector<std::string>>;

namespace {

// Five rows of three cells, with id 5 on both row 2 and row 4.
const char* kLevels = "id,level,board\r\nint,int,string\r\n5,1,2x2:1111\r\n6,2,2x1:11\r\n5,3,4x1:1111\r\n";

TEST(CsvTableIndex, RowIdsLastRowWinsAndHeadersAreRegistered) {
    CsvTable table("levels", kLevels, true, true);
    // The later row overwrites the earlier one. Indexing starts at row 0, so "id" and "int" from
    // the two header rows count as row ids as well.
    EXPECT_EQ(table.GetRowByID("5"), 4);
    EXPECT_EQ(table.GetRowByID("6"), 3);
    EXPECT_EQ(table.GetRowByID("id"), 0);
    EXPECT_EQ(table.GetRowByID("int"), 1);
    EXPECT_EQ(table.GetRowByID("7"), -1);
    EXPECT_EQ(table.GetRowByID(""), -1);
}

TEST(CsvTableIndex, RowIdsOffAnswersMinusOne) {
    CsvTable table("levels", kLevels, true, false);
    for (const char* id : {"5", "6", "id", "int"}) EXPECT_EQ(table.GetRowByID(id), -1) << id;
    EXPECT_EQ(table.Read("6", "level"), "");
}

TEST(CsvTableIndex, ColumnNamesOnlyWhenAsked) {
    CsvTable named("t", "a,b,a\n1,2,3\n", true, false);
    // The name a stands in columns 0 and 2, and the last one wins.
    EXPECT_EQ(named.GetColumnByColumnName("a"), 2);
    EXPECT_EQ(named.GetColumnByColumnName("b"), 1);
    EXPECT_EQ(named.GetColumnByColumnName(""), -1);
    CsvTable plain("t", "a,b\n1,2\n", false, false);
    EXPECT_EQ(plain.GetColumnByColumnName("a"), -1);
    EXPECT_EQ(plain.Read(1, "a"), "");
}

TEST(CsvTableIndex, EmptyHeaderCellsAreNotNames) {
    CsvTable table("t", "a,,c\n1,2,3\n", true, false);
    EXPECT_EQ(table.GetColumnByColumnName("c"), 2);
    // Cell 1,1 does hold "2", but its header is empty and never becomes a name, so an empty name
    // finds nothing.
    EXPECT_EQ(table.Read(1, ""), "");
}

TEST(CsvTableRead, OutOfRangeGivesEmptyText) {
    CsvTable table("levels", kLevels, true, true);
    struct Case {
        int row;
        int column;
        std::string expected;
    };
    // With rows 0 to 4 and columns 0 to 2, row 5 and column 3 are the first positions outside.
    for (const Case& c : {Case{2, 2, "2x2:1111"}, Case{-1, 0, ""}, Case{0, -1, ""}, Case{5, 0, ""}, Case{2, 3, ""}}) {
        EXPECT_EQ(table.Read(c.row, c.column), c.expected) << c.row << "," << c.column;
    }
    EXPECT_EQ(table.Read(3, "board"), "2x1:11");
    EXPECT_EQ(table.Read(3, "nope"), "");
    EXPECT_EQ(table.Read(9, "board"), "");
    // Id "5" means row 4, hence level 3 and not the 1 of row 2.
    EXPECT_EQ(table.Read("5", "level"), "3");
    EXPECT_EQ(table.Read("6", 2), "2x1:11");
    EXPECT_EQ(table.Read("9", 2), "");
}

TEST(CsvTableRead, ShortRowForNamedColumn) {
    CsvTable table("t", "a,b,c\n1\n", true, false);
    // The name c is known as column 2, but row 1 has one cell. The limit is the length of the row
    // itself, not of the header.
    EXPECT_EQ(table.Read(1, "c"), "");
    EXPECT_EQ(table.Read(1, "a"), "1");
}

TEST(CsvTableWrite, NonEmptyValueGrowsTable) {
    CsvTable table("t", "a,b\nc,d\n", false, false);
    // Only the target row is padded, with two empty cells before the value. Rows 2 to 4 are
    // created without any cells.
    table.Write(5, 2, "v");
    ASSERT_EQ(table.RowCount(), 6);
    EXPECT_EQ(table.RawDataList()[5], (std::vector<std::string>{"", "", "v"}));
    for (int r = 2; r < 5; ++r) EXPECT_TRUE(table.RawDataList()[r].empty()) << r;
}

TEST(CsvTableWrite, EmptyValueNeverGrows) {
    CsvTable table("t", "a,b\nc,d\n", false, false);
    // A read outside the table gives empty text anyway, so storing an empty value there adds
    // nothing. Inside the table it clears the cell, as the last write shows.
    table.Write(5, 2, "");
    table.Write(0, 7, "");
    EXPECT_EQ(table.RawDataList(), (Rows{{"a", "b"}, {"c", "d"}}));
    table.Write(1, 0, "");
    EXPECT_EQ(table.RawDataList(), (Rows{{"a", "b"}, {"", "d"}}));
}

TEST(CsvTableWrite, NegativePositionsDoNothing) {
    CsvTable table("t", "a\n", false, false);
    table.Write(-1, 0, "x");
    table.Write(0, -1, "x");
    EXPECT_EQ(table.RawDataList(), (Rows{{"a"}}));
}

TEST(CsvTableWrite, WritingColumnZeroRegistersId) {
    CsvTable table("t", "id,v\n1,a\n", true, true);
    // A write to column 0 also updates the id index, so "7" can be used as a row id straight away.
    table.Write(1, 0, "7");
    EXPECT_EQ(table.GetRowByID("7"), 1);
    // The old id stays bound to the row it used to name.
    EXPECT_EQ(table.GetRowByID("1"), 1);
    table.Write("7", "v", "b");
    // Unlike a position, an unknown id or column name never creates a cell, so this write and the
    // next are dropped.
    table.Write("8", "v", "c");
    table.Write(1, "nope", "d");
    EXPECT_EQ(table.RawDataList(), (Rows{{"id", "v"}, {"7", "b"}}));
    // Given as a number, column 3 lies past the two existing cells and the row grows to reach it.
    table.Write("7", 3, "e");
    EXPECT_EQ(table.Read(1, 3), "e");
}

TEST(CsvTableInsert, ClampsPositionAndRegistersIds) {
    CsvTable table("t", "a,1\nb,2\n", false, true);
    // -4 is taken as 0 and 99 as the end of the table, while empty text inserts no row. After the
    // first insert the rows are c, a, b, so d and e land on 3 and 4, where the id lookup finds e.
    table.InsertData(-4, "c,3\n");
    table.InsertData(99, "d,4\ne,5\n");
    table.InsertData(1, "");
    EXPECT_EQ(table.RawDataList(), (Rows{{"c", "3"}, {"a", "1"}, {"b", "2"}, {"d", "4"}, {"e", "5"}}));
    EXPECT_EQ(table.GetRowByID("c"), 0);
    EXPECT_EQ(table.GetRowByID("e"), 4);
}

TEST(CsvTableRemove, CellsRowsAndColumns) {
    CsvTable table("t", "a,b,c\n1,2,3\n4\n", true, false);
    // Removing a cell moves the rest of its row to the left, so 2 and 3 now stand under a and b.
    // The two calls after it name cells that do not exist and change nothing.
    table.RemoveValue(1, 0);
    table.RemoveValue(2, 5);
    table.RemoveValue(-1, 0);
    EXPECT_EQ(table.RawDataList(), (Rows{{"a", "b", "c"}, {"2", "3"}, {"4"}}));
    // Each row loses its own cell 1 if it has one. Row 1 drops its 3, and the row with only 4
    // stays as it is.
    table.RemoveColumn(1);
    EXPECT_EQ(table.RawDataList(), (Rows{{"a", "c"}, {"2"}, {"4"}}));
    table.RemoveRow(2);
    table.RemoveRow(7);
    EXPECT_EQ(table.RawDataList(), (Rows{{"a", "c"}, {"2"}}));
    table.RemoveValue(0, "a");
    EXPECT_EQ(table.RawDataList(), (Rows{{"c"}, {"2"}}));
}

TEST(CsvTableRemove, ColumnByNameForgetsOnlyThatName) {
    CsvTable table("t", "a,b,c\n1,2,3\n", true, false);
    table.RemoveColumn("a");
    EXPECT_EQ(table.RawDataList(), (Rows{{"b", "c"}, {"2", "3"}}));
    EXPECT_EQ(table.GetColumnByColumnName("a"), -1);
    // The remaining names keep their old indexes.
    EXPECT_EQ(table.GetColumnByColumnName("c"), 2);
    table.RemoveColumn("zzz");
    EXPECT_EQ(table.RowCount(), 2);
}

TEST(CsvTableFind, ScansFromStartOnward) {
    CsvTable table("t", "x,a,x\nb,x\n", false, false);
    struct Case {
        const char* value;
        CsvTableCoords start;
        CsvTableCoords expected;
    };
    // The start column applies to the start row only: from 0,3 the search goes on at the beginning
    // of row 1 and finds 1,1. A negative row becomes 0 but the column is kept, so -5,1 skips the x
    // at 0,0. The comparison is case sensitive.
    for (const Case& c : {Case{"x", {0, 0}, {0, 0}}, Case{"x", {0, 1}, {0, 2}}, Case{"x", {0, 3}, {1, 1}},
                          Case{"x", {1, 2}, {-1, -1}}, Case{"x", {-5, 1}, {0, 2}}, Case{"x", {9, 0}, {-1, -1}},
                          Case{"x", {1, -3}, {1, 1}}, Case{"X", {0, 0}, {-1, -1}}, Case{"b", {0, 0}, {1, 0}}}) {
        EXPECT_EQ(table.FindValue(c.value, c.start), c.expected)
            << c.value << " from " << c.start.row << "," << c.start.column;
    }
    EXPECT_EQ(table.FindValue("a"), CsvTableCoords(0, 1));
    CsvTable empty("e", "", false, false);
    // Searching a table without rows gives the default coordinates, so callers can compare with
    // those.
    EXPECT_EQ(empty.FindValue("a"), CsvTableCoords());
}

TEST(CsvTableGetData, PadsRowsAndQuotes) {
    CsvTable table("t", "a,b,c\nd\n", false, false);
    // A cell is quoted if it holds a quote, the separator or a line break, and inner quotes are
    // doubled. The LF inside a cell stays as it is even though rows end in CRLF. Short rows are
    // filled up to three cells.
    table.Write(1, 1, "he said \"hi\"");
    table.Write(2, 0, "x,y");
    table.Write(2, 1, "l1\nl2");
    EXPECT_EQ(table.GetData(CsvTable::LineBreak::CRLF, ','),
              "a,b,c\r\nd,\"he said \"\"hi\"\"\",\r\n\"x,y\",\"l1\nl2\",\r\n");
}

TEST(CsvTableGetData, ShortRowGetsEmptyFields) {
    CsvTable table("t", "a,b,c\nd\n", false, false);
    EXPECT_EQ(table.GetData(CsvTable::LineBreak::LF, ','), "a,b,c\nd,,\n");
    EXPECT_EQ(table.GetData(CsvTable::LineBreak::LF, ';'), "a;b;c\nd;;\n");
}

TEST(CsvTableGetData, LineBreakFallsBackToDetectedThenCrlf) {
    // None asks for the break found while parsing, here CR, and CRLF is used if none was found. A
    // kind given explicitly takes precedence.
    CsvTable cr("t", "a\rb\r", false, false);
    EXPECT_EQ(cr.GetData(CsvTable::LineBreak::None, ','), "a\rb\r");
    CsvTable none("t", "a,b", false, false);
    EXPECT_EQ(none.GetData(CsvTable::LineBreak::None, ','), "a,b\r\n");
    EXPECT_EQ(none.GetData(CsvTable::LineBreak::LF, ','), "a,b\n");
}

TEST(CsvTableGetData, SeparatorOnlyQuotedWhenItIsTheWrittenOne) {
    CsvTable table("t", "\"a,b\",c\n", false, false);
    // The comma is plain text when ';' is written, so this output has to be read back with ';' as
    // the separator.
    EXPECT_EQ(table.GetData(CsvTable::LineBreak::LF, ';'), "a,b;c\n");
}

TEST(CsvTableGetData, RoundTripsThroughTheParser) {
    const std::string text = "id,\"q\"\"x\",\"a\nb\"\r\n1,,\"c,d\"\r\n,,\r\n";
    CsvTable table("t", text, false, false);
    std::string written = table.GetData(CsvTable::LineBreak::None, ',');
    CsvTable again("u", written, false, false);
    // Cells are compared instead of texts, because quoting may differ while the content is equal.
    // The row of two commas must come back as three empty cells.
    EXPECT_EQ(again.RawDataList(), table.RawDataList());
    EXPECT_EQ(table.RawDataList(), (Rows{{"id", "q\"x", "a\nb"}, {"1", "", "c,d"}, {"", "", ""}}));
}

TEST(CsvTableGetData, EmptyTableIsEmptyText) {
    CsvTable table("t", "", false, false);
    EXPECT_EQ(table.GetData(CsvTable::LineBreak::CRLF, ','), "");
}

TEST(CsvTableLinkBreak, TextPerKind) {
    EXPECT_EQ(CsvTable::GetLinkBreak(CsvTable::LineBreak::CRLF), "\r\n");
    EXPECT_EQ(CsvTable::GetLinkBreak(CsvTable::LineBreak::LF), "\n");
    EXPECT_EQ(CsvTable::GetLinkBreak(CsvTable::LineBreak::CR), "\r");
    EXPECT_EQ(CsvTable::GetLinkBreak(CsvTable::LineBreak::None), "");
}

}  // namespace
