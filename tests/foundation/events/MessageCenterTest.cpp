/*
 * Checks a singleton message center that keeps handlers by string key in two separate forms,
 * without data and with an EventData, and the conversions EventData offers for its loosely typed
 * parameters. The fixture initialises the center before each of its tests and clears it
 * afterwards, while Listener records the calls it receives. Using a key that is not declared in
 * the requested form shows up as a logged warning, which the tests count. The EventData tests work
 * on plain objects and never touch the center.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/events/MessageCenter.h"
#include "support/LogCapture.h"

using namespace NxaEvents;

namespace {

struct Listener {
    std::vector<std::string> seen;
    void Plain() { seen.push_back("plain"); }
    void Other() { seen.push_back("other"); }
    void WithData(const EventData& data) { seen.push_back("data:" + data.CorventToString(1)); }
};

class MessageCenterTest : public testing::Test {
protected:
    void SetUp() override { MessageCenter::Instance().Init(); }
    // Handlers added by a test point at `l`, which is destroyed with the fixture, so none may stay
    // in the singleton.
    void TearDown() override { MessageCenter::Instance().ClearAll(); }
    MessageCenter& center = MessageCenter::Instance();
    Listener l;
};

// Registering WithData declares "k" for the data form only, so the plain Emit warns and calls
// nothing.
TEST_F(MessageCenterTest, FormsAreSeparate) {
    center.On("k", &l, &Listener::WithData);
    LogCapture log;
    center.Emit("k");
    EXPECT_EQ(log.Count("warning [emit]没有这个定义的事件:k"), 1);
    EventData data;
    // Values are stored by position: 1 goes to parameter 0 and "one" to parameter 1, the one
    // WithData reads.
    data.SetData(1, std::string("one"));
    center.Emit("k", data);
    EXPECT_EQ(l.seen, (std::vector<std::string>{"data:one"}));
}

TEST_F(MessageCenterTest, HandlersRunInOrderOfAdding) {
    center.On("k", &l, &Listener::Other);
    center.On("k", &l, &Listener::Plain);
    center.Emit("k");
    EXPECT_EQ(l.seen, (std::vector<std::string>{"other", "plain"}));
}

// Taking away the last handler leaves the key declared with nothing to call, so Emit stays quiet.
// Remove, tested below, makes the same Emit warn.
TEST_F(MessageCenterTest, OffKeepsKeyDeclared) {
    center.On("k", &l, &Listener::Plain);
    center.Off("k", &l, &Listener::Plain);
    LogCapture log;
    center.Emit("k");
    EXPECT_TRUE(l.seen.empty());
    EXPECT_TRUE(log.Lines().empty());
    center.Off("nope", &l, &Listener::Plain);
    // "k" was declared only in the plain form, so a data handler finds no definition even though
    // the key exists.
    center.Off("k", &l, &Listener::WithData);
    EXPECT_EQ(log.Count("warning [off]没有这个定义的事件:nope"), 1);
    EXPECT_EQ(log.Count("warning [off]没有这个定义的事件:k"), 1);
}

TEST_F(MessageCenterTest, RemoveAndClearForgetEvents) {
    center.On("a", &l, &Listener::Plain);
    center.On("a", &l, &Listener::WithData);
    center.On("b", &l, &Listener::Plain);
    center.Remove("a");
    LogCapture log;
    center.Emit("a");
    center.Emit("a", EventData{});
    // Two warnings, one per form: a single Remove drops both the plain and the data entry of the
    // key.
    EXPECT_EQ(log.Count("warning [emit]没有这个定义的事件:a"), 2);
    center.Emit("b");
    EXPECT_EQ(l.seen, (std::vector<std::string>{"plain"}));
    center.ClearAll();
    center.Emit("b");
    EXPECT_EQ(log.Count("warning [emit]没有这个定义的事件:b"), 1);
}

TEST_F(MessageCenterTest, EmitPassesACopy) {
    struct Mutator {
        // Casts away const on purpose, to show that even a handler writing to its argument cannot
        // reach the sender's object.
        void Handle(const EventData& data) { const_cast<EventData&>(data).param1 = std::string("changed"); }
    } mutator;
    center.On("k", &mutator, &Mutator::Handle);
    EventData data;
    data.SetData(0, std::string("kept"));
    center.Emit("k", data);
    EXPECT_EQ(data.CorventToString(1), "kept");
}

TEST(EventDataTest, GetObjectFallsBackToParam0) {
    EventData data;
    data.SetData(std::string("zero"), 1, 2.5f, true);
    // Ids outside 1 to 4 all yield parameter 0, negative ones included.
    for (int id : {0, 5, 7, -1}) EXPECT_EQ(std::any_cast<std::string>(data.GetObject(id)), "zero") << id;
    EXPECT_EQ(std::any_cast<int>(data.GetObject(1)), 1);
    // Id 4 is valid but was not set, since four values fill positions 0 to 3. It gives an empty
    // std::any, not parameter 0.
    EXPECT_FALSE(data.GetObject(4).has_value());
}

TEST(EventDataTest, Conversions) {
    EventData data;
    data.SetData(std::string(" 42 "), 2.5f, true, std::string("true"), 3.5);
    struct Case {
        int id;
        std::string text;
        int number;
        float real;
        bool flag;
    };
    // Halves round to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Text may have blanks
    // around a number, but " 42 " is no flag and gives false, and "true" gives 0 as a number. A
    // bool prints with a capital, "True".
    for (const Case& c :
         {Case{0, " 42 ", 42, 42.0f, false}, Case{1, "2.5", 2, 2.5f, true}, Case{2, "True", 1, 1.0f, true},
          Case{3, "true", 0, 0.0f, true}, Case{4, "3.5", 4, 3.5f, true}}) {
        LogCapture log;
        EXPECT_EQ(data.CorventToString(c.id), c.text) << c.id;
        EXPECT_EQ(data.CorventToInt(c.id), c.number) << c.id;
        EXPECT_FLOAT_EQ(data.CorventToFloat(c.id), c.real) << c.id;
        EXPECT_EQ(data.CorventToBool(c.id), c.flag) << c.id;
    }
}

TEST(EventDataTest, AbsentAndUnconvertibleValues) {
    EventData data;
    EXPECT_EQ(data.CorventToString(2), "");
    EXPECT_EQ(data.CorventToInt(2), 0);
    EXPECT_EQ(data.CorventToFloat(2), 0.0f);
    EXPECT_FALSE(data.CorventToBool(2));
    struct Opaque {};
    data.SetData(Opaque{}, std::string("abc"));
    // Starts after the reads of unset parameters, so the three warnings belong to the conversions
    // below: Opaque to text, "abc" to int and "abc" to bool. Each falls back to the empty or zero
    // value.
    LogCapture log;
    EXPECT_EQ(data.CorventToString(0), "");
    EXPECT_EQ(data.CorventToInt(1), 0);
    EXPECT_FALSE(data.CorventToBool(1));
    EXPECT_EQ(log.Count("warning EventData param"), 3);
}

}  // namespace
