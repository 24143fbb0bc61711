// "video" and "money" typed into the console start the red packet manager's cash flows.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/console/ConsoleScene.h"
#include "ui/screens/economy/UIGetMoney.h"

namespace consoletest {
namespace {

using NxaNative::RedPacket::UIGetMoney;

// One reward word with the two log lines it must cause: "ran" as soon as the command is sent,
// "closed" only after the money window has been collected.
struct CashFlow {
    const char* word;
    const char* ran;
    const char* closed;
};

// GoogleTest finds this by argument-dependent lookup and names the parameter by its word instead
// of dumping the struct's bytes.
void PrintTo(const CashFlow& c, std::ostream* os) { *os << c.word; }

// ConsoleScene is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class CashFlowTest : public ConsoleScene, public ::testing::WithParamInterface<CashFlow> {};

TEST_P(CashFlowTest, TheWordOpensTheMoneyWindowAndCollectingItWritesTheSuccessLine) {
    const CashFlow flow = GetParam();
    Start();
    Enter(flow.word);
    EXPECT_EQ(LogCount(flow.ran), 1u) << "the console answers that it ran the method";
    auto* money = FindObjectOfType<UIGetMoney>();
    ASSERT_TRUE(money && money->gameObject().activeInHierarchy()) << "the money window is up";
    EXPECT_EQ(LogCount(flow.closed), 0u) << "nothing is written before the window closes";

    // The console goes, the player collects and the window animates away.
    Backquote();
    ASSERT_FALSE(console->console().IsOpen());
    Transform* collect = money->transform().Find("content/panel/collect");
    ASSERT_NE(collect, nullptr);
    // The success line depends on this tap; the 2.6 s after it leave the window time to animate
    // away before the line is counted.
    finger::Tap(driver, finger::CentreOf(*collect));
    driver.RunFor(2.6f);
    EXPECT_EQ(LogCount(flow.closed), 1u);
    const auto listed = Listed();
    EXPECT_NE(std::find(listed.begin(), listed.end(), flow.closed), listed.end()) << "the console lists the log";
}

INSTANTIATE_TEST_SUITE_P(Words, CashFlowTest,
                         ::testing::Values(CashFlow{"money", "ran DebugLogCommand.GetMoney", "成功！GetMoney！"},
                                           CashFlow{"video", "ran DebugLogCommand.GetRedpacket",
                                                    "成功！GetRedpacket！"}),
                         [](const auto& p) { return std::string(p.param.word); });

// Help for a single word answers "word - text (method)", which ties each word to the method it
// runs.
TEST_F(ConsoleScene, TheTwoRewardWordsCarryTheirMethodsAndHelpTexts) {
    Start();
    Enter("help money");
    Enter("help video");
    EXPECT_EQ(LogCount("money - 直接获得钱 (DebugLogCommand.GetMoney)"), 1u);
    EXPECT_EQ(LogCount("video - 获得红包 (DebugLogCommand.GetRedpacket)"), 1u);
}

}  // namespace
}  // namespace consoletest
