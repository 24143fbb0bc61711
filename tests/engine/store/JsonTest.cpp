/*
 * Checks that records survive being written as JSON and read back, and how reading copes with text
 * that does not match. A record lists its fields once, in a Members template that both directions
 * visit, so names and order come from there. Text that is no JSON object fails as a whole and
 * changes nothing. Inside a usable object, each member is judged alone: missing and unknown ones
 * are silent, wrong ones keep their value and log a warning.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/Json.h"
#include "support/CaseName.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

// Stored as its number, so Cash is written as 3 and its name is not accepted when reading.
enum class Kind : int { None = 0, Cash = 3 };

// Status starts at -1 so that a member left alone can be told from one read as zero.
struct Task {
    int CurMoney = 0;
    int Status = -1;
    template <class V>
    void Members(V& v) {
        v("CurMoney", CurMoney);
        v("Status", Status);
    }
    bool operator==(const Task&) const = default;
};

// Member order deliberately not alphabetical, to see declaration order kept.
struct Record {
    int level = 0;
    bool firstPlayFlag = false;
    float money = 0.0f;
    std::int64_t stamp = 0;
    std::string name = "player";
    Kind kind = Kind::None;
    std::vector<int> firstEnterLevels;
    Task current;
    std::vector<Task> datas;
    double ratio = 0.5;

    template <class V>
    void Members(V& v) {
        v("level", level);
        v("firstPlayFlag", firstPlayFlag);
        v("money", money);
        v("stamp", stamp);
        v("name", name);
        v("kind", kind);
        v("firstEnterLevels", firstEnterLevels);
        v("current", current);
        v("datas", datas);
        v("ratio", ratio);
    }
    bool operator==(const Record&) const = default;
};

// Every field differs from its initial value, so a member lost on the way shows up in a
// comparison.
Record Filled() {
    Record r;
    r.level = 5;
    r.firstPlayFlag = true;
    r.money = 12.34f;
    // Needs more than 32 bits, so narrowing it on the way would show.
    r.stamp = 1766460000123;
    // Bytes beyond ASCII and quotes, which have to be escaped in the text and restored.
    r.name = "\xE7\x8E\xA9\xE5\xAE\xB6 \"quoted\"";
    r.kind = Kind::Cash;
    r.firstEnterLevels = {1, 2, 5};
    r.current = {30, 1};
    r.datas = {{10, 0}, {20, 2}};
    r.ratio = 0.125;
    return r;
}

TEST(Json, RoundTripKeepsEveryMember) {
    const Record original = Filled();
    const std::string text = Json::ToJson(original);
    const auto back = Json::FromJson<Record>(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, original);
}

TEST(Json, MembersAreWrittenInDeclarationOrder) {
    Record r;
    // Widened to double this is 0.10000000149..., yet the text expected below says 0.1: floats are
    // written in float precision.
    r.money = 0.1f;
    EXPECT_EQ(Json::ToJson(r),
              "{\"level\":0,\"firstPlayFlag\":false,\"money\":0.1,\"stamp\":0,\"name\":\"player\",\"kind\":0,"
              "\"firstEnterLevels\":[],\"current\":{\"CurMoney\":0,\"Status\":-1},\"datas\":[],\"ratio\":0.5}");
}

TEST(Json, MissingMembersKeepTheirInitialValues) {
    LogCounter log;
    // The nested object is incomplete as well: CurMoney is replaced and Status keeps its -1.
    const auto r = Json::FromJson<Record>(R"({"level":7,"current":{"CurMoney":4}})");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->level, 7);
    EXPECT_EQ(r->current.CurMoney, 4);
    EXPECT_EQ(r->current.Status, -1);
    EXPECT_EQ(r->name, "player");
    EXPECT_EQ(r->ratio, 0.5);
    EXPECT_EQ(log.Warnings() + log.Errors(), 0);
}

TEST(Json, ExtraMembersAreIgnored) {
    LogCounter log;
    // An unknown member is skipped together with all that is nested in it, and reading goes on
    // with the next one.
    const auto r = Json::FromJson<Record>(R"({"unknown":[1,{"x":2}],"level":3,"current":{"more":true}})");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->level, 3);
    EXPECT_EQ(log.Warnings() + log.Errors(), 0);
}

TEST(Json, WholeNumbersWithAFractionPartReadIntoIntegers) {
    // 4.0 has no fraction to lose and counts as an integer; 2.5 is refused further down.
    const auto r = Json::FromJson<Record>(R"({"level":4.0,"money":2})");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->level, 4);
    EXPECT_EQ(r->money, 2.0f);
}

TEST(Json, WholeNumbersPastAnIntegerMemberAreClampedAndSaidSo) {
    // 4294967296 is 2 to the power 32, whose low 32 bits are all zero, so a plain cast could give
    // 0 instead of the limit. The other number tests the lower limit and is written with an
    // exponent.
    for (const auto& [text, level] : {std::pair{R"({"level":4294967296,"name":"x"})", INT_MAX},
                                      std::pair{R"({"level":-3e12,"name":"x"})", INT_MIN}}) {
        Record r;
        bool inPart = false;
        LogCounter log;
        ASSERT_TRUE(Json::FromJsonOverwrite(text, r, "test", &inPart));
        EXPECT_EQ(r.level, level) << text;
        EXPECT_EQ(r.name, "x") << text;
        // Reading succeeds, and this flag tells the caller that a member was not taken over as
        // written.
        EXPECT_TRUE(inPart) << text;
        EXPECT_EQ(log.Warnings("test.level holds"), 1) << text;
    }
}

// The member is the full path expected in the warning: the label passed by the caller, then the
// names down to the wrong field.
struct WrongCase {
    const char* text;
    const char* member;
};

void PrintTo(const WrongCase& c, std::ostream* os) { *os << testsupport::Escaped(c.text); }

class JsonWrongType : public ::testing::TestWithParam<WrongCase> {};

TEST_P(JsonWrongType, KeepsTheInitialValueAndWarns) {
    // Starts from a filled record, so a wrong member reset to its default would be noticed as well
    // as one overwritten.
    Record r = Filled();
    const Record before = r;
    LogCounter log;
    ASSERT_TRUE(Json::FromJsonOverwrite(GetParam().text, r, "test"));
    EXPECT_EQ(r, before);
    EXPECT_EQ(log.Warnings(GetParam().member), 1);
}

// 1e300 is a number but too large for a float. An array is taken whole or not at all: [1,"2",3]
// leaves {1, 2, 5} in place instead of storing the 1. An object is judged by member, so a wrong
// Status is reported under its own path.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonWrongType,
    ::testing::Values(WrongCase{R"({"level":"5"})", "test.level"}, WrongCase{R"({"level":2.5})", "test.level"},
                      WrongCase{R"({"level":true})", "test.level"}, WrongCase{R"({"level":null})", "test.level"},
                      WrongCase{R"({"firstPlayFlag":1})", "test.firstPlayFlag"},
                      WrongCase{R"({"money":"1.5"})", "test.money"}, WrongCase{R"({"money":1e300})", "test.money"},
                      WrongCase{R"({"name":5})", "test.name"}, WrongCase{R"({"kind":"Cash"})", "test.kind"},
                      WrongCase{R"({"firstEnterLevels":{}})", "test.firstEnterLevels"},
                      WrongCase{R"({"firstEnterLevels":[1,"2",3]})", "test.firstEnterLevels"},
                      WrongCase{R"({"current":[30,1]})", "test.current"},
                      WrongCase{R"({"current":{"Status":"x"}})", "test.current.Status"},
                      WrongCase{R"({"datas":[{"CurMoney":1},7]})", "test.datas"}),
    testsupport::ReadableName());

TEST(Json, OneWrongMemberDoesNotStopTheOthers) {
    Record r;
    LogCounter log;
    ASSERT_TRUE(Json::FromJsonOverwrite(R"({"level":"x","gold":1,"name":"n","ratio":2})", r));
    EXPECT_EQ(r.level, 0);
    EXPECT_EQ(r.name, "n");
    EXPECT_EQ(r.ratio, 2.0);
    // Only "level" is wrong; "gold" is unknown and passes silently.
    EXPECT_EQ(log.Warnings(), 1);
}

class JsonUnusableText : public ::testing::TestWithParam<const char*> {};

// Valid JSON is not enough: an array, a number or a string at the top is refused like broken
// syntax, and so is anything after the closing brace.
TEST_P(JsonUnusableText, LeavesTheRecordUntouchedAndLogsAnError) {
    Record r = Filled();
    const Record before = r;
    LogCounter log;
    EXPECT_FALSE(Json::FromJsonOverwrite(GetParam(), r, "recpacket_data"));
    EXPECT_EQ(r, before);
    // Counted before the second read below, which may log an error of its own.
    EXPECT_EQ(log.Errors("recpacket_data"), 1);
    EXPECT_FALSE(Json::FromJson<Record>(GetParam()).has_value());
}

INSTANTIATE_TEST_SUITE_P(Texts, JsonUnusableText,
                         ::testing::Values("", "{", "{\"level\":5", "nul", "[1,2]", "42", "\"text\"",
                                           "{\"level\":5} trailing", "{'level':5}"),
                         testsupport::ReadableName());

TEST(Json, FloatsKeepTheirShortestForm) {
    Record r;
    for (float money : {0.0f, 0.1f, 1.05f, 99.99f, 3.4e38f, -0.3f}) {
        r.money = money;
        const auto back = Json::FromJson<Record>(Json::ToJson(r));
        ASSERT_TRUE(back.has_value());
        // Exact equality on purpose: the shortest text must still lead back to the same float,
        // even close to the largest one.
        EXPECT_EQ(back->money, money);
    }
    r.money = 1.05f;
    // The comma belongs to the search, so longer digits such as 1.0499999 or 1.05000001 do not
    // match.
    EXPECT_NE(Json::ToJson(r).find("\"money\":1.05,"), std::string::npos);
}

}  // namespace
}  // namespace engine
