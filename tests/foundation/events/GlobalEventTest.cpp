/*
 * Exercises a process-wide hub that maps an event name to an ordered chain of handlers. The
 * handlers append to the shared calls list as they run, so a test registers some, dispatches, and
 * compares that list with the expected order. Because the hub is a singleton that outlives a test,
 * the fixture disposes it on both sides. Covered are adding and removing, the matching of argument
 * types, changes made while a dispatch is running, and what remains after a handler throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/events/GlobalEvent.h"
#include "foundation/events/GlobalEvents.h"
#include "support/CaseName.h"
#include "support/LogCapture.h"

using namespace NxaEvents;

namespace {

// At namespace scope because free functions and several handler types write to it. A test that
// dispatches twice has to clear it in between, or the second comparison would see both runs.
std::vector<std::string> calls;

struct Receiver {
    std::string name;
    void A() { calls.push_back(name + ".A"); }
    void B() { calls.push_back(name + ".B"); }
    void Item(const std::string& item) { calls.push_back(name + ".Item:" + item); }
    // The floats are cut to integers to keep the entry short: 3.0f and 2.0f are recorded as "3,2".
    void Fly(float x, float delay) {
        calls.push_back(name + ".Fly:" + std::to_string(int(x)) + "," + std::to_string(int(delay)));
    }
    // Records only the sum, so 1 to 5 appear as 15; it shows that all five arrived but not their
    // order.
    void Five(int a, int b, int c, int d, int e) {
        calls.push_back(name + ".Five:" + std::to_string(a + b + c + d + e));
    }
    // Const so that it can be registered through a pointer to a const receiver.
    void Count(int n) const { calls.push_back(name + ".Count:" + std::to_string(n)); }
    void Fail() {
        // Recorded before the throw, so that the list shows the handler was reached.
        calls.push_back(name + ".Fail");
        throw std::runtime_error("handler failed");
    }
};

// Inherits the handlers unchanged; used to check that a receiver is recognised through a pointer
// to its base.
struct Derived : Receiver {};

void FreeHandler() { calls.push_back("free"); }

class GlobalEventTest : public testing::Test {
protected:
    void SetUp() override {
        GlobalEvent::Instance().Dispose();
        calls.clear();
    }
    // The chains refer to r1 and r2, which are destroyed with the fixture, so they must be gone
    // before that.
    void TearDown() override { GlobalEvent::Instance().Dispose(); }

    Receiver r1{"r1"};
    Receiver r2{"r2"};
};

TEST_F(GlobalEventTest, DispatchWithoutHandlersIsSilent) {
    LogCapture log;
    GlobalEvent::Dispatcher(GlobalEvents::GameFailed);
    // With no handler under the name there is no argument list to compare with, so any arguments
    // are accepted.
    GlobalEvent::Dispatcher("game-failed", 1, 2.0f);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.Lines().empty());
}

// Registrations as (receiver, member) steps, then the calls of one dispatch.
struct ChainCase {
    const char* label;
    std::vector<std::pair<char, std::string>> steps;  // '+' add, '-' remove; "r1.A" etc.
    std::vector<std::string> dispatched;
    int listeners;
};

void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.label; }

// Adds only the parameter interface, as the fixture already brings in testing::Test.
class GlobalEventChain : public GlobalEventTest, public testing::WithParamInterface<ChainCase> {};

TEST_P(GlobalEventChain, AddAndRemoveRules) {
    // The second character picks the receiver and the last one the member: "r2.B" gives r2 and
    // Receiver::B. A new delegate is built for each step, so removal has to match by receiver and
    // member and not by the identity of the delegate object.
    auto handler = [this](const std::string& step) {
        Receiver* who = step[1] == '1' ? &r1 : &r2;
        return GlobalDelegate<>(who, step.back() == 'A' ? &Receiver::A : &Receiver::B);
    };
    for (const auto& [op, step] : GetParam().steps) {
        if (op == '+')
            GlobalEvent::Addlistener("e", handler(step));
        else
            GlobalEvent::Removelistener("e", handler(step));
    }
    GlobalEvent::Dispatcher("e");
    EXPECT_EQ(calls, GetParam().dispatched);
    EXPECT_EQ(GlobalEvent::ListenerCount("e"), GetParam().listeners);
}

// Adding a handler again while it is the only one has no effect, so a single removal then empties
// the event. Once another handler is present the same one is held twice and called twice. Removal
// takes the last equal entry: r1.A, r2.A, r1.A, r2.B without r1.A leaves r1.A, r2.A, r2.B.
INSTANTIATE_TEST_SUITE_P(
    Rules, GlobalEventChain,
    testing::Values(
        ChainCase{"order of adding", {{'+', "r1.A"}, {'+', "r2.A"}, {'+', "r1.B"}}, {"r1.A", "r2.A", "r1.B"}, 3},
        ChainCase{"twice while alone stays single", {{'+', "r1.A"}, {'+', "r1.A"}}, {"r1.A"}, 1},
        ChainCase{"twice alone then one removal empties", {{'+', "r1.A"}, {'+', "r1.A"}, {'-', "r1.A"}}, {}, 0},
        ChainCase{"again among others is held twice",
                  {{'+', "r1.A"}, {'+', "r2.A"}, {'+', "r1.A"}},
                  {"r1.A", "r2.A", "r1.A"},
                  3},
        ChainCase{"removal takes the last occurrence",
                  {{'+', "r1.A"}, {'+', "r2.A"}, {'+', "r1.A"}, {'+', "r2.B"}, {'-', "r1.A"}},
                  {"r1.A", "r2.A", "r2.B"},
                  3},
        ChainCase{"same member other receiver is another handler",
                  {{'+', "r1.A"}, {'+', "r2.A"}, {'-', "r2.A"}},
                  {"r1.A"},
                  1},
        ChainCase{"never added changes nothing", {{'+', "r1.A"}, {'-', "r1.B"}, {'-', "r2.A"}}, {"r1.A"}, 1},
        ChainCase{"removal from an event without entry", {{'-', "r1.A"}}, {}, 0},
        ChainCase{"re-adding after emptying", {{'+', "r1.A"}, {'-', "r1.A"}, {'+', "r2.B"}}, {"r2.B"}, 1}),
    testsupport::ReadableName());

TEST_F(GlobalEventTest, FreshHandlerFromSamePairRemovesRegistration) {
    GlobalEvent::Addlistener("e", &r1, &Receiver::A);
    // Built separately from the registered one, yet equal because receiver and member are the
    // same.
    GlobalEvent::Removelistener("e", GlobalDelegate<>(&r1, &Receiver::A));
    EXPECT_EQ(GlobalEvent::ListenerCount("e"), 0);
    Derived d;
    d.name = "d";
    GlobalEvent::Addlistener("e", &d, &Receiver::A);
    // Registered through Derived* and removed through Receiver*; both must compare as the same
    // handler, or the count would stay at 1.
    GlobalEvent::Removelistener("e", static_cast<Receiver*>(&d), &Receiver::A);
    EXPECT_EQ(GlobalEvent::ListenerCount("e"), 0);
}

TEST_F(GlobalEventTest, SameMemberUnderTwoNamesIsCalledOncePerDispatch) {
    GlobalEvent::Addlistener(GlobalEvents::OnWindowClose, &r1, &Receiver::A);
    GlobalEvent::Addlistener(GlobalEvents::OnQuestRefresh, &r1, &Receiver::A);
    GlobalEvent::Addlistener(GlobalEvents::OnQuestRefresh, &r2, &Receiver::B);
    GlobalEvent::Dispatcher(GlobalEvents::OnWindowClose);
    EXPECT_EQ(calls, (std::vector<std::string>{"r1.A"}));
    calls.clear();
    // The literal reaches the chain registered under the constant, since names are matched by
    // their text.
    GlobalEvent::Dispatcher("OnQuestRefresh");
    EXPECT_EQ(calls, (std::vector<std::string>{"r1.A", "r2.B"}));
}

TEST_F(GlobalEventTest, TypedArgumentsUpToFive) {
    GlobalEvent::Addlistener(GlobalEvents::OnUseItem, &r1, &Receiver::Item);
    GlobalEvent::Addlistener("fly", &r1, &Receiver::Fly);
    GlobalEvent::Addlistener("five", &r1, &Receiver::Five);
    const Receiver& constR2 = r2;
    GlobalEvent::Addlistener("count", &constR2, &Receiver::Count);
    GlobalEvent::Addlistener("free", GlobalDelegate<>(&FreeHandler));
    // A string literal is accepted for a handler that takes a std::string, just like the real
    // string below.
    GlobalEvent::Dispatcher(GlobalEvents::OnUseItem, "skin");
    GlobalEvent::Dispatcher(GlobalEvents::OnUseItem, std::string("shuffle"));
    GlobalEvent::Dispatcher("fly", 3.0f, 2.0f);
    GlobalEvent::Dispatcher("five", 1, 2, 3, 4, 5);
    // Naming int converts the short before the argument types are matched with those of the
    // handler.
    GlobalEvent::Dispatcher<int>("count", short{7});
    GlobalEvent::Dispatcher("free");
    EXPECT_EQ(calls, (std::vector<std::string>{"r1.Item:skin", "r1.Item:shuffle", "r1.Fly:3,2", "r1.Five:15",
                                               "r2.Count:7", "free"}));
}

TEST_F(GlobalEventTest, MismatchedListenerIsRaisedAndChangesNothing) {
    GlobalEvent::Addlistener(GlobalEvents::OnUseItem, &r1, &Receiver::Item);
    // The first handler fixes the argument list of the name. The failed call must leave the chain
    // as it was, so the count stays at 1.
    EXPECT_THROW(GlobalEvent::Addlistener(GlobalEvents::OnUseItem, &r2, &Receiver::A), EventSignatureError);
    EXPECT_EQ(GlobalEvent::ListenerCount(GlobalEvents::OnUseItem), 1);
    // Removing a handler of another type finds nothing to remove.
    GlobalEvent::Removelistener(GlobalEvents::OnUseItem, &r1, &Receiver::A);
    EXPECT_EQ(GlobalEvent::ListenerCount(GlobalEvents::OnUseItem), 1);
}

TEST_F(GlobalEventTest, MismatchedDispatchIsRaisedBeforeAnyHandler) {
    GlobalEvent::Addlistener("fly", &r1, &Receiver::Fly);
    // Argument count and exact types both have to match: no arguments, two doubles and a single
    // float are all refused, and Fly is not entered.
    EXPECT_THROW(GlobalEvent::Dispatcher("fly"), EventSignatureError);
    EXPECT_THROW(GlobalEvent::Dispatcher("fly", 1.0, 2.0), EventSignatureError);  // doubles, not floats
    EXPECT_THROW(GlobalEvent::Dispatcher("fly", 1.0f), EventSignatureError);
    EXPECT_TRUE(calls.empty());
    // With the types spelled out the doubles become floats before the match, so the same values
    // now pass.
    GlobalEvent::Dispatcher<float, float>("fly", 1.0, 2.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"r1.Fly:1,2"}));
}

TEST_F(GlobalEventTest, FailingHandlerStopsDispatchAndReachesCaller) {
    GlobalEvent::Addlistener("e", &r1, &Receiver::A);
    GlobalEvent::Addlistener("e", &r1, &Receiver::Fail);
    GlobalEvent::Addlistener("e", &r2, &Receiver::A);
    // The exception passes through the dispatcher to the caller. Handlers before the failing one
    // have run, r2.A after it has not, and all three stay registered.
    EXPECT_THROW(GlobalEvent::Dispatcher("e"), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"r1.A", "r1.Fail"}));
    EXPECT_EQ(GlobalEvent::ListenerCount("e"), 3);
}

// Unregisters itself from inside its own call, and may add another handler in the same step.
struct SelfRemover {
    std::string name;
    std::string event;
    // May be null, in which case the handler only removes itself.
    Receiver* added = nullptr;
    void Handle() {
        calls.push_back(name);
        GlobalEvent::Removelistener(event, this, &SelfRemover::Handle);
        if (added) GlobalEvent::Addlistener(event, added, &Receiver::B);
    }
};

TEST_F(GlobalEventTest, DispatchRunsOverASnapshot) {
    SelfRemover remover{"remover", "e", &r2};
    GlobalEvent::Addlistener("e", &remover, &SelfRemover::Handle);
    GlobalEvent::Addlistener("e", &r1, &Receiver::A);
    GlobalEvent::Dispatcher("e");
    // Removed itself and added r2.B: this dispatch still runs the old chain.
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "r1.A"}));
    calls.clear();
    GlobalEvent::Dispatcher("e");
    // The next dispatch uses the changed chain: the remover is gone and r2.B has joined behind
    // r1.A.
    EXPECT_EQ(calls, (std::vector<std::string>{"r1.A", "r2.B"}));
}

// Takes a later handler out of the chain and then empties the hub, both while the dispatch that
// called it is still running.
struct OtherRemover {
    Receiver* victim;
    void Handle() {
        calls.push_back("other");
        GlobalEvent::Removelistener("e", victim, &Receiver::A);
        GlobalEvent::Instance().Dispose();
    }
};

TEST_F(GlobalEventTest, HandlerRemovedDuringDispatchIsStillCalled) {
    OtherRemover other{&r1};
    GlobalEvent::Addlistener("e", &other, &OtherRemover::Handle);
    GlobalEvent::Addlistener("e", &r1, &Receiver::A);
    GlobalEvent::Dispatcher("e");
    // r1.A still runs although it was removed before its turn. A receiver therefore has to stay
    // alive until a dispatch already under way has finished; removing it is not enough.
    EXPECT_EQ(calls, (std::vector<std::string>{"other", "r1.A"}));
    EXPECT_EQ(GlobalEvent::ListenerCount("e"), 0);
}

struct Nester {
    void Outer() {
        calls.push_back("outer-begin");
        // Starts another event, with a different argument list, before this handler has returned.
        GlobalEvent::Dispatcher("inner", 5);
        calls.push_back("outer-end");
    }
    void Inner(int n) { calls.push_back("inner:" + std::to_string(n)); }
};

TEST_F(GlobalEventTest, NestedDispatchRunsToCompletionInside) {
    Nester n;
    GlobalEvent::Addlistener("outer", &n, &Nester::Outer);
    GlobalEvent::Addlistener("inner", &n, &Nester::Inner);
    GlobalEvent::Dispatcher("outer");
    // The inner entry lies between the two marks, so a nested dispatch runs in place and is not
    // queued until the outer one ends.
    EXPECT_EQ(calls, (std::vector<std::string>{"outer-begin", "inner:5", "outer-end"}));
}

TEST_F(GlobalEventTest, DisposeForgetsEverything) {
    GlobalEvent::Addlistener("a", &r1, &Receiver::A);
    GlobalEvent::Addlistener("b", &r1, &Receiver::Item);
    GlobalEvent::Instance().Dispose();
    GlobalEvent::Dispatcher("a");
    GlobalEvent::Dispatcher("b", "x");
    EXPECT_TRUE(calls.empty());
    // After forgetting, a name may take another argument list.
    GlobalEvent::Addlistener("b", &r1, &Receiver::A);
    EXPECT_EQ(GlobalEvent::ListenerCount("b"), 1);
}

// Many handlers, removed in a scattered order past the point where the gone ones are dropped:
// the rest keep their order and count, duplicates go last first, and new ones join at the end.
TEST_F(GlobalEventTest, ScatteredRemovalsKeepTheOrderOfTheRest) {
    std::vector<Receiver> many;
    for (int i = 0; i < 40; ++i) many.push_back({"t" + std::to_string(i)});
    // Addresses of vector elements are registered, so many must be completely filled first;
    // growing it later would move the receivers.
    for (Receiver& r : many) GlobalEvent::Addlistener("tick", &r, &Receiver::A);
    GlobalEvent::Addlistener("tick", &many[3], &Receiver::B);
    GlobalEvent::Addlistener("tick", &many[3], &Receiver::A);  // a second registration, last
    std::vector<std::string> expected;
    for (int i = 0; i < 40; ++i) {
        // Drops the 13 multiples of 3 other than 3 itself. Number 3 is spared because it is
        // registered twice and is tested separately below.
        if (i % 3 == 0 && i != 3) {
            GlobalEvent::Removelistener("tick", &many[i], &Receiver::A);
            continue;
        }
        expected.push_back("t" + std::to_string(i) + ".A");
    }
    GlobalEvent::Removelistener("tick", &many[3], &Receiver::A);  // the later of its two
    GlobalEvent::Removelistener("tick", &r1, &Receiver::A);       // never added: nothing
    expected.push_back("t3.B");
    // 42 registrations less 13 and less the second t3.A leave 28: 27 A handlers and t3.B.
    EXPECT_EQ(GlobalEvent::ListenerCount("tick"), static_cast<int>(expected.size()));
    GlobalEvent::Dispatcher("tick");
    EXPECT_EQ(calls, expected);
    // Past half gone: dropping more keeps the order too, and a new handler joins at the end.
    for (int i = 0; i < 40; ++i)
        if (i % 3 == 1) GlobalEvent::Removelistener("tick", &many[i], &Receiver::A);
    // The 13 handlers whose number leaves remainder 1 are gone by now, so 15 remain before this
    // one is added.
    GlobalEvent::Addlistener("tick", &r2, &Receiver::A);
    // The expected list is filtered by the number in each name: "t13.A" without its first letter
    // is "13.A", from which stoi reads 13, and 13 % 3 = 1 drops it. With r2.A at the end this
    // makes 16.
    std::vector<std::string> after;
    for (const std::string& c : expected)
        if (c == "t3.B" || std::stoi(c.substr(1)) % 3 != 1) after.push_back(c);
    after.push_back("r2.A");
    calls.clear();
    GlobalEvent::Dispatcher("tick");
    EXPECT_EQ(calls, after);
    EXPECT_EQ(GlobalEvent::ListenerCount("tick"), static_cast<int>(after.size()));
}

// Events can be raised by constant or by literal, so the text of a constant must not be changed to
// suit its name: GetFlyPoint, for one, stands for "get-coin".
TEST(GlobalEventsNames, LiteralsAndConstantsAgree) {
    struct Case {
        std::string_view constant;
        const char* literal;
    };
    for (const Case& c : {Case{GlobalEvents::GameStart, "game-start"}, Case{GlobalEvents::GetFlyPoint, "get-coin"},
                          Case{GlobalEvents::SelectBlockCell, "select-block-cell"},
                          Case{GlobalEvents::TryBoardMatchTwo, "try-match-chess"},
                          Case{GlobalEvents::RefreshChessSkin, "on-change-skin"},
                          Case{GlobalEvents::OnSetPauseState, "on-set-game-pause"},
                          Case{GlobalEvents::GiveUpRedpacket, "GiveUpRedpacket"}}) {
        // The string_view on the left makes this a comparison of characters, not of pointers.
        EXPECT_EQ(c.constant, c.literal);
    }
}

}  // namespace
