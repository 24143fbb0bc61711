/*
 * Exercises a registry of named CSV tables and the mapping between their rows and C++ records. A
 * record type describes its columns through CsvFields, and the helper relies on that list to fill
 * records, build lists and dictionaries, write text and validate it. The registry is reached
 * through static calls and outlives a test, so the fixture empties it before and after. Register
 * puts column names in row 0 and types in row 1, which is why the tests read data from row 2.
 */
#include <gtest/gtest.h>

#include "foundation/csv/CsvHelper.h"
#include "support/CaseName.h"
#include "support/LogCapture.h"

using namespace NxaUtils::EasyCSV;

namespace {

// The initial values are part of the expectations: a cell that is missing, empty or not
// convertible leaves its field at them, so a pairs of 8 in a test means that nothing was stored.
struct LevelRecord {
    int id = -1;
    int pairs = 8;
    std::string board = "none";
    float speed = 1.5f;
    bool hard = false;
    int64_t stamp = 0;

    // The list is built on the first call and then shared by reference. Its order is also the
    // column order of written text.
    static const std::vector<CsvField<LevelRecord>>& CsvFields() {
        static const std::vector<CsvField<LevelRecord>> fields{
            MakeCsvField("id", &LevelRecord::id),       MakeCsvField("pairs", &LevelRecord::pairs),
            MakeCsvField("board", &LevelRecord::board), MakeCsvField("speed", &LevelRecord::speed),
            MakeCsvField("hard", &LevelRecord::hard),   MakeCsvField("stamp", &LevelRecord::stamp),
        };
        return fields;
    }
};

// The optional note tells an absent value from an empty one in memory. The text cannot keep that
// difference, since an empty cell reads back as unset.
struct NoteRecord {
    std::string key;
    std::optional<std::string> note;
    int count = 0;

    static const std::vector<CsvField<NoteRecord>>& CsvFields() {
        static const std::vector<CsvField<NoteRecord>> fields{
            MakeCsvField("key", &NoteRecord::key),
            MakeCsvField("note", &NoteRecord::note),
            MakeCsvField("count", &NoteRecord::count),
        };
        return fields;
    }
};

class CsvHelperTest : public testing::Test {
protected:
    void SetUp() override { CsvHelper::Clear(); }
    void TearDown() override { CsvHelper::Clear(); }

    // The body must follow the six columns in this order, and its first line becomes row 2.
    static void Register(const std::string& body) {
        CsvHelper::Create("levels", "id,pairs,board,speed,hard,stamp\r\nint,int,string,float,bool,long\r\n" + body,
                          true, true);
    }
};

TEST_F(CsvHelperTest, RegistryReplacesAndClears) {
    CsvTable& first = CsvHelper::Create("a", "x\n", false, false);
    EXPECT_EQ(CsvHelper::Get("a"), &first);
    // Creating under a name already in use replaces the table instead of adding to it, so cell (0,
    // 0) now reads y. An unknown name gives null.
    CsvTable& second = CsvHelper::Create("a", "y\n", false, false);
    EXPECT_EQ(CsvHelper::Get("a"), &second);
    EXPECT_EQ(CsvHelper::Get("a")->Read(0, 0), "y");
    EXPECT_EQ(CsvHelper::Get("b"), nullptr);
    CsvHelper::Clear();
    EXPECT_EQ(CsvHelper::Get("a"), nullptr);
}

TEST_F(CsvHelperTest, PaddingFillsFieldsByName) {
    // The last value does not fit in 32 bits, so it only comes back intact if stamp is converted
    // as a 64-bit number.
    Register("7,12,6x4:111,2.25,true,9000000000\r\n");
    LevelRecord r = CsvHelper::PaddingData<LevelRecord>("levels", 2);
    EXPECT_EQ(r.id, 7);
    EXPECT_EQ(r.pairs, 12);
    EXPECT_EQ(r.board, "6x4:111");
    EXPECT_FLOAT_EQ(r.speed, 2.25f);
    EXPECT_TRUE(r.hard);
    EXPECT_EQ(r.stamp, 9000000000LL);
}

TEST_F(CsvHelperTest, PaddingOutsideTableGivesDefaults) {
    Register("7,12,b,2,true,1\r\n");
    // The table has rows 0 to 2, which makes 3 the first index past its end.
    for (int row : {-1, 3, 100}) {
        LevelRecord r = CsvHelper::PaddingData<LevelRecord>("levels", row);
        EXPECT_EQ(r.id, -1) << row;
        EXPECT_EQ(r.board, "none") << row;
    }
    EXPECT_EQ(CsvHelper::PaddingData<LevelRecord>("missing", 2).pairs, 8);
    // An integer argument is a row index, while a string is looked up as a key: "7" finds the row
    // whose id is 7, and "99" finds none and yields a default record.
    EXPECT_EQ(CsvHelper::PaddingData<LevelRecord>("missing", "7").pairs, 8);
    EXPECT_EQ(CsvHelper::PaddingData<LevelRecord>("levels", "99").pairs, 8);
    EXPECT_EQ(CsvHelper::PaddingData<LevelRecord>("levels", "7").pairs, 12);
}

struct CellCase {
    const char* cell;
    int pairs;       // expected field value
    bool logsError;  // one "Csv padding data error! " line
};

void PrintTo(const CellCase& c, std::ostream* os) { *os << '"' << c.cell << '"'; }

// Only the parameter interface is added here, because the fixture already derives from
// testing::Test and TestWithParam would bring in a second copy of that base.
class CsvIntCell : public CsvHelperTest, public testing::WithParamInterface<CellCase> {};

TEST_P(CsvIntCell, ConvertsOrKeepsDefault) {
    const CellCase& c = GetParam();
    // The cell is placed between quotes, so a case that holds a quote character would have to
    // double it.
    Register(std::string("1,\"") + c.cell + "\",board,3,false,5\r\n");
    LogCapture log;
    LevelRecord r = CsvHelper::PaddingData<LevelRecord>("levels", 2);
    EXPECT_EQ(r.pairs, c.pairs) << c.cell;
    EXPECT_EQ(log.Count("error Csv padding data error! "), c.logsError ? 1 : 0) << c.cell;
    // The other fields are filled whatever happened to this one.
    EXPECT_EQ(r.id, 1);
    EXPECT_EQ(r.board, "board");
    EXPECT_EQ(r.stamp, 5);
}

// An empty cell keeps the default silently, but two spaces count as a bad value and log an error.
// Spaces around a number and a single sign are accepted. 2147483648 is one above the largest
// 32-bit int and is refused, while -2147483648 is the smallest and passes.
INSTANTIATE_TEST_SUITE_P(Cells, CsvIntCell,
                         testing::Values(CellCase{"42", 42, false}, CellCase{" -3 ", -3, false},
                                         CellCase{"+5", 5, false}, CellCase{"", 8, false}, CellCase{"3.5", 8, true},
                                         CellCase{"abc", 8, true}, CellCase{"12x", 8, true}, CellCase{"- 3", 8, true},
                                         CellCase{"2147483648", 8, true}, CellCase{"-2147483648", -2147483648, false},
                                         CellCase{"  ", 8, true}, CellCase{"+-1", 8, true}),
                         testsupport::ReadableName());

TEST_F(CsvHelperTest, OtherFieldTypesLogAndKeepDefaults) {
    Register("1,2,b,fast,maybe,1.5\r\n");
    LogCapture log;
    LevelRecord r = CsvHelper::PaddingData<LevelRecord>("levels", 2);
    EXPECT_FLOAT_EQ(r.speed, 1.5f);
    EXPECT_FALSE(r.hard);
    EXPECT_EQ(r.stamp, 0);
    // One error each for speed, hard and stamp; a failed field does not stop the ones after it.
    EXPECT_EQ(log.Count("error Csv padding data error! "), 3);
    EXPECT_EQ(log.Count("error Csv padding data error! hard: \"maybe\" is not a boolean"), 1);
    EXPECT_EQ(r.pairs, 2);
}

TEST_F(CsvHelperTest, MissingColumnsKeepDefaults) {
    // Columns are matched by name, not position: board is found in column 0, and extra, which no
    // field claims, is ignored.
    CsvHelper::Create("short", "board,extra\r\nstring,int\r\nabc,1\r\n", true, false);
    LevelRecord r = CsvHelper::PaddingData<LevelRecord>("short", 2);
    EXPECT_EQ(r.board, "abc");
    EXPECT_EQ(r.id, -1);
    EXPECT_EQ(r.pairs, 8);
}

TEST_F(CsvHelperTest, ListFromStartRow) {
    Register("1,2,a,,,\r\n2,4,b,,,\r\n");
    std::vector<LevelRecord> list = CsvHelper::ConvertToList<LevelRecord>("levels", 2);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].board, "a");
    EXPECT_EQ(list[1].pairs, 4);
    // Rows 0 to 3 exist, so starting at 4 gives an empty list. A negative start takes in the whole
    // table, and the name and type rows then become records as well, which makes four.
    EXPECT_EQ(CsvHelper::ConvertToList<LevelRecord>("levels", 4).size(), 0u);
    EXPECT_EQ(CsvHelper::ConvertToList<LevelRecord>("levels", -3).size(), 4u);
    EXPECT_TRUE(CsvHelper::ConvertToList<LevelRecord>("nothing", 0).empty());
}

TEST_F(CsvHelperTest, DictionaryByFirstColumn) {
    Register("1,2,a,,,\r\n2,4,b,,,\r\n");
    auto dict = CsvHelper::ConvertToDictionary<LevelRecord>("levels", 2);
    ASSERT_EQ(dict.size(), 2u);
    // Keys are the text of the first cell, not a converted number.
    EXPECT_EQ(dict.at("1").board, "a");
    EXPECT_EQ(dict.at("2").pairs, 4);
    EXPECT_TRUE(CsvHelper::ConvertToDictionary<LevelRecord>("nothing", 2).empty());
}

TEST_F(CsvHelperTest, DictionaryWithRepeatedKeyFails) {
    Register("1,2,a,,,\r\n1,4,b,,,\r\n");
    // A repeated key raises an error rather than letting the later row overwrite the earlier one.
    EXPECT_THROW(CsvHelper::ConvertToDictionary<LevelRecord>("levels", 2), std::invalid_argument);
}

TEST_F(CsvHelperTest, WritesHeaderTypesAndRows) {
    std::vector<LevelRecord> list(2);
    list[0].id = 1;
    list[0].board = "a,b";
    list[1].id = 2;
    list[1].speed = 0.1f;
    // bool and int64 fields are not written.
    EXPECT_EQ(CsvHelper::ConvertToCsvString(list, ","),
              "id,pairs,board,speed\r\nint,int,string,float\r\n1,8,\"a,b\",1.5\r\n2,8,none,0.1");
    // The third argument names the fields to leave out, so only id and board remain.
    EXPECT_EQ(CsvHelper::ConvertToCsvString(list, ";", {"pairs", "speed"}),
              "id;board\r\nint;string\r\n1;a,b\r\n2;none");
    // With no records not even the header is written.
    EXPECT_EQ(CsvHelper::ConvertToCsvString(std::vector<LevelRecord>{}, ","), "");
}

TEST_F(CsvHelperTest, AbsentValuesFollowTheFirstRecord) {
    std::vector<NoteRecord> list(2);
    list[0].key = "k";
    list[1].key = "m";
    list[1].note = "n";
    EXPECT_EQ(CsvHelper::ConvertToCsvStringLineFields(list[0], ","), "key,count\r\nstring,int");
    EXPECT_EQ(CsvHelper::ConvertToCsvStringLineValue(list[1], ","), "m,n,0");
    // The first record decides the columns for the whole list. Its note is unset, so the column is
    // dropped and the n of the second record is lost.
    EXPECT_EQ(CsvHelper::ConvertToCsvString(list, ","), "key,count\r\nstring,int\r\nk,0\r\nm,0");
    // With the note-bearing record first the column is kept, and the unset note of k is written as
    // an empty cell.
    std::swap(list[0], list[1]);
    EXPECT_EQ(CsvHelper::ConvertToCsvString(list, ","), "key,note,count\r\nstring,string,int\r\nm,n,0\r\nk,,0");
}

TEST_F(CsvHelperTest, WrittenTextReadsBack) {
    std::vector<NoteRecord> list(3);
    // The first record must carry a note, or the column would be missing for all three. The next
    // two put a quote, a separator and a line break inside cells.
    list[0] = {"plain", "x", 1};
    list[1] = {"quote\"d", "a,b", 2};
    list[2] = {"multi\nline", "", -3};
    CsvHelper::Create("notes", CsvHelper::ConvertToCsvString(list, ","), true, false);
    std::vector<NoteRecord> back = CsvHelper::ConvertToList<NoteRecord>("notes", 2);
    ASSERT_EQ(back.size(), 3u);
    for (size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].key, list[i].key) << i;
        EXPECT_EQ(back[i].count, list[i].count) << i;
    }
    EXPECT_EQ(back[1].note, "a,b");
    // An empty cell leaves the optional unset.
    EXPECT_FALSE(back[2].note.has_value());
}

struct ValidCase {
    const char* label;
    std::string text;
    bool valid;
    std::string reason;
};

void PrintTo(const ValidCase& c, std::ostream* os) { *os << c.label; }

class CsvValidity : public testing::TestWithParam<ValidCase> {};

TEST_P(CsvValidity, ChecksLinesAndFields) {
    const ValidCase& c = GetParam();
    // Starts with a marker so that the valid cases prove the reason is emptied, not merely left
    // alone.
    std::string reason = "unchanged";
    EXPECT_EQ(CsvHelper::IsCsvStringValid<NoteRecord>(c.text, reason), c.valid) << c.label;
    EXPECT_EQ(reason, c.reason) << c.label;
}

// Lines are counted by CRLF, so three lines split by LF alone are reported as too few. Field names
// are searched for as substrings of the first line: "keynotecount" contains all three and passes
// with two empty lines after it, while count on the second line does not help.
INSTANTIATE_TEST_SUITE_P(
    Texts, CsvValidity,
    testing::Values(ValidCase{"complete", "key,note,count\r\nstring,string,int\r\nk,n,1", true, ""},
                    ValidCase{"lf only", "key,note,count\nstring,string,int\nk,n,1\n", false, "数据数量不够"},
                    ValidCase{"two lines", "key,note,count\r\nstring,string,int", false, "数据数量不够"},
                    ValidCase{"missing field", "key,count\r\nstring,int\r\nk,1", false, "缺少字段note"},
                    ValidCase{"substring counts", "keynotecount\r\n\r\n", true, ""},
                    ValidCase{"field only in a later line", "key,note\r\ncount\r\n", false, "缺少字段count"}),
    testsupport::ReadableName());

}  // namespace
