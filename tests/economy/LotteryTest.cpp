/*
 * Drives the lottery wheel with scripted video answers and simulated frames, and checks what a
 * spin costs, where it lands, what it credits and what reaches the store. A tap enters through
 * OnClickLottery, which takes a spin off the shared record at once or after a watched video. The
 * wheel then turns as the driver runs, and the prize is credited on landing or when the window
 * closes early. Tests that write to the record directly must reopen the window or call Refresh
 * before they read the wheel's texts. The table tests need no window, just LotteryData::Init.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "economy/data/LotteryData.h"
#include "economy/lottery/RollWndLogic.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "engine/store/Json.h"
#include "foundation/random/PlatformRandom.h"
#include "support/CaseName.h"

using namespace NxaNative::RedPacket;
using economy_test::EconomyTest;
using economy_test::RedpacketVideoErrorReason;

namespace {

// Builds the window by hand and keeps what the wheel reports through its hooks, so a test can
// compare the wheel, the live record and the store after a spin.
class LotteryTest : public EconomyTest {
protected:
    // The base goes first because it resets the run and installs the scripted service and
    // recording windows that the taps go through.
    void SetUp() override {
        EconomyTest::SetUp();
        LotteryData::Init();
        window = engine::GameObject::Create("UIRollWnd");
        for (int i = 0; i < 8; ++i) {
            auto* segment = engine::GameObject::Create("segment" + std::to_string(i), &window->transform());
            auto* highlight = engine::GameObject::Create("choose", &segment->transform());
            highlight->SetActive(false);
            // The index in this vector is the segment number, so it has to follow the order of
            // creation.
            highlights.push_back(highlight);
        }
        wheel = &window->AddComponent<RollWndLogic>();
        wheel->Choose_img = highlights;
        // These hooks take the place of the flying prizes and note the segment, which lets a test
        // tell a win from a miss.
        wheel->flyHB = [this](int segment) { flownHB.push_back(segment); };
        wheel->flyPhone = [this](int segment) { flownPhone.push_back(segment); };
        wheel->Init([this] { ++closed; });
    }

    // Reads the stored record, not the live one. With nothing stored it gives -1, which cannot be
    // mistaken for a spin count.
    int StoredRollAmount() {
        const auto stored = StoredRecord<RedpacketData>(Manager::kStoreKey);
        return stored ? stored->rollAmount : -1;
    }

    // Returns the lit segments in ascending order, so comparing with a one-element vector proves
    // both that the right one is lit and that no other is.
    std::vector<int> ShownHighlights() const {
        std::vector<int> shown;
        for (int i = 0; i < 8; ++i)
            if (highlights[i]->activeSelf()) shown.push_back(i);
        return shown;
    }

    // A spin takes at most 2 s of laps, 3.4 s of approach and 1 s before it is done.
    void RunSpin() {
        // The second argument bounds the wait, so a test that relies on a finished spin checks
        // OnRotate afterwards.
        driver.RunUntil([this] { return !wheel->OnRotate; }, 60 * 10);
    }

    engine::FixedStepDriver driver;
    engine::GameObject* window = nullptr;
    std::vector<engine::GameObject*> highlights;
    RollWndLogic* wheel = nullptr;
    std::vector<int> flownHB, flownPhone;
    int closed = 0;
};

// One row per starting count. The look fields are ClickRollImg values: 0 while the next spin is
// free, 1 once it needs a video or none is left.
struct SpinCountCase {
    int rollAmount;
    bool free;
    bool spins;
    int lookBefore, lookAfter;
};

// GoogleTest prints a parameter through this overload; without it a failure would show the struct
// as raw bytes.
void PrintTo(const SpinCountCase& c, std::ostream* os) { *os << "rollAmount " << c.rollAmount; }

class LotterySpinCount : public LotteryTest, public testing::WithParamInterface<SpinCountCase> {};

TEST_P(LotterySpinCount, FreeSpinsThenVideoSpinsThenNone) {
    const SpinCountCase& c = GetParam();
    data().rollAmount = c.rollAmount;
    // The count was written behind the wheel's back, after Init. Hiding and showing the window
    // makes it read the record again.
    window->SetActive(false);
    window->SetActive(true);  // the window opens with today's count
    EXPECT_EQ(wheel->ClickRollImg, c.lookBefore);
    EXPECT_EQ(wheel->CanClickIndex, "剩余免费次数: " + std::to_string(c.rollAmount) + "/10");

    wheel->OnClickLottery();

    EXPECT_EQ(service.videoCalls, !c.free && c.spins ? 1 : 0);
    const int after = c.spins ? c.rollAmount - 1 : c.rollAmount;
    // The scripted video answers inside the tap, so a paid spin is already taken off here, before
    // a single frame has run.
    EXPECT_EQ(data().rollAmount, after);
    EXPECT_EQ(wheel->OnRotate, c.spins);
    EXPECT_EQ(wheel->ClickRollImg, c.lookAfter);
    if (c.spins) {
        EXPECT_EQ(StoredRollAmount(), after);  // saved before the wheel turns
        EXPECT_EQ(wheel->CanClickIndex, "剩余免费次数: " + std::to_string(after) + "/10");
        RunSpin();
        EXPECT_FALSE(wheel->OnRotate);
    } else {
        EXPECT_EQ(windows->topMessages, (std::vector<std::string>{"今天的抽奖次数用完了,明天再来吧"}));
    }
}

// The first two of the ten daily spins are free. Starting at 9 is the turning point: that spin is
// free and leaves 8, so the look changes from 0 to 1. Starting at 0 is refused with a message and
// no video.
INSTANTIATE_TEST_SUITE_P(Table, LotterySpinCount,
                         testing::Values(SpinCountCase{10, true, true, 0, 0}, SpinCountCase{9, true, true, 0, 1},
                                         SpinCountCase{8, false, true, 1, 1}, SpinCountCase{1, false, true, 1, 1},
                                         SpinCountCase{0, false, false, 1, 1}),
                         testsupport::ReadableName());

TEST_F(LotteryTest, SecondTapDuringASpinDoesNothing) {
    wheel->OnClickLottery();
    driver.RunFrames(30);
    wheel->OnClickLottery();
    EXPECT_EQ(data().rollAmount, 9);
    RunSpin();
    EXPECT_EQ(data().rollAmount, 9);

    // Nor during the video of a paid spin.
    data().rollAmount = 5;
    // Holding the answer keeps the video open between the two taps. A count of 5 is past the free
    // spins, so the tap asks for a video, and the spin is taken off when the answer comes: 5
    // becomes 4.
    service.answerVideosAtOnce = false;
    wheel->OnClickLottery();
    wheel->OnClickLottery();
    EXPECT_EQ(service.videoCalls, 1);
    service.AnswerVideo();
    EXPECT_EQ(data().rollAmount, 4);
    RunSpin();
}

struct VideoFailureCase {
    RedpacketVideoErrorReason reason;
    const char* message;
};

void PrintTo(const VideoFailureCase& c, std::ostream* os) { *os << c.message; }

class LotteryVideoFailure : public LotteryTest, public testing::WithParamInterface<VideoFailureCase> {};

TEST_P(LotteryVideoFailure, KeepsTheSpinAndSaysWhy) {
    data().rollAmount = 6;
    service.videoWatched = false;
    service.videoReason = GetParam().reason;
    wheel->OnClickLottery();
    EXPECT_EQ(data().rollAmount, 6);
    EXPECT_FALSE(wheel->OnRotate);
    EXPECT_EQ(windows->topMessages, (std::vector<std::string>{GetParam().message}));
    // A failed video must release the guard against double taps, or this tap would be ignored and
    // videoCalls would stay at 1.
    wheel->OnClickLottery();  // may try again at once
    EXPECT_EQ(service.videoCalls, 2);
}

INSTANTIATE_TEST_SUITE_P(Table, LotteryVideoFailure,
                         testing::Values(VideoFailureCase{RedpacketVideoErrorReason::Skip,
                                                          "观看完整视频才能领取奖励哦"},
                                         VideoFailureCase{RedpacketVideoErrorReason::ErrorLoad, "没有获取到广告资源"}),
                         testsupport::ReadableName());

TEST_F(LotteryTest, EverySpinCreditsThePrizeOfTheSegmentItStopsOn) {
    // cash, fragments by segment
    const std::vector<std::pair<float, int>> prizes = {{0.3f, 0}, {0, 5}, {0, 0}, {10, 0},
                                                       {0, 1},    {5, 0}, {1, 0}, {0, 3}};
    // A fixed seed makes the ten landings repeatable, which the check on their spread below
    // depends on.
    NxaUtils::PlatformRandom::SetSeed(20240305);
    std::vector<int> landed;
    for (int spin = 0; spin < 10; ++spin) {
        SCOPED_TRACE(spin);
        const float cash = data().rollHbCrash;
        const int frags = data().phoneFrag;
        const size_t flights = flownHB.size() + flownPhone.size();
        wheel->OnClickLottery();
        RunSpin();
        ASSERT_FALSE(wheel->OnRotate);
        const int segment = wheel->bandChossIndex;
        landed.push_back(segment);
        EXPECT_EQ(ShownHighlights(), (std::vector<int>{segment}));
        // Cash adds up in floats, so the difference of two totals is compared with a tolerance,
        // while fragments are whole numbers and must match exactly.
        EXPECT_NEAR(data().rollHbCrash - cash, prizes[segment].first, 1e-4);
        EXPECT_EQ(data().phoneFrag - frags, prizes[segment].second);
        // Segment 2 pays nothing, so no prize may fly; the other segments start exactly one
        // flight.
        EXPECT_EQ(flownHB.size() + flownPhone.size() - flights, segment == 2 ? 0u : 1u);
    }
    EXPECT_EQ(data().rollAmount, 0);
    // Ten spins less the two free ones leave eight videos.
    EXPECT_EQ(service.videoCalls, 8);
    // The seed gives a spread of segments, so more than one row of the prize table was checked.
    std::sort(landed.begin(), landed.end());
    // std::unique drops only neighbouring duplicates, which is why the landings are sorted first;
    // the distance then counts distinct segments.
    EXPECT_GE(std::unique(landed.begin(), landed.end()) - landed.begin(), 3);
    // The bars show the record.
    EXPECT_FLOAT_EQ(wheel->HB_fill, data().rollHbCrash / 100.0f);
    EXPECT_EQ(wheel->Phone_Txt, "华为P40 Pro碎片  " + std::to_string(data().phoneFrag) + "/100");
    const auto stored = StoredRecord<RedpacketData>(Manager::kStoreKey);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->phoneFrag, data().phoneFrag);
    EXPECT_EQ(stored->rollHbCrash, data().rollHbCrash);
}

// Cash of at least 90 together with at least 95 fragments leaves no prize table, so the wheel
// stops on segment 2 whatever the random numbers say. No seed is needed.
TEST_F(LotteryTest, FullBarsLandOnThanksEveryTime) {
    data().rollHbCrash = 92.0f;
    data().phoneFrag = 97;
    for (int spin = 0; spin < 3; ++spin) {
        wheel->OnClickLottery();
        RunSpin();
        EXPECT_EQ(wheel->bandChossIndex, 2);
    }
    EXPECT_EQ(windows->topMessages, (std::vector<std::string>(3, "感谢参与")));
    EXPECT_EQ(data().rollHbCrash, 92.0f);
    EXPECT_EQ(data().phoneFrag, 97);
}

TEST_F(LotteryTest, SpinTakesFiveLapsAndSlowsDownToItsTarget) {
    data().rollHbCrash = 92.0f;
    data().phoneFrag = 97;  // always segment 2
    wheel->OnClickLottery();
    // Laps: 8 steps each of 0.01, 0.03, 0.05, 0.07, 0.09 s; then steps of 0.26, 0.41, 0.56 s.
    driver.RunFor(1.5f);
    EXPECT_TRUE(wheel->OnRotate);
    EXPECT_EQ(data().rollHbCrash, 92.0f);
    EXPECT_TRUE(windows->topMessages.empty());
    // The laps last 8 × (0.01 + 0.03 + 0.05 + 0.07 + 0.09) = 2 s and the three steps to segment 2
    // another 1.23 s. Less the 1.5 s already run and plus 0.3 s of slack, this stops after the
    // landing but inside the final second of waiting.
    driver.RunFor(2.0f + 1.23f - 1.5f + 0.3f);
    EXPECT_EQ(windows->topMessages.size(), 1u);  // landed, awarded
    EXPECT_TRUE(wheel->OnRotate);                // and waits a second before the next spin
    driver.RunFor(1.1f);
    EXPECT_FALSE(wheel->OnRotate);
}

TEST_F(LotteryTest, ClosingDuringASpinStillCreditsIt) {
    // Starting from zero cash means the total afterwards equals a single prize, so a prize
    // credited twice, such as 0.6, would fail the check.
    data().rollHbCrash = 0.0f;
    data().phoneFrag = 96;  // no phone prize can come from the Phone95 table
    NxaUtils::PlatformRandom::SetSeed(7);
    wheel->OnClickLottery();
    driver.RunFor(1.0f);
    wheel->OnButtonDown("close");
    // No frame runs from here on: closing alone has to settle the spin, save it and report the
    // close once.
    window->SetActive(false);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(wheel->OnRotate);
    const float cash = data().rollHbCrash;
    EXPECT_TRUE(cash == 0.0f || cash == 0.3f || cash == 10.0f || cash == 5.0f || cash == 1.0f) << cash;
    EXPECT_EQ(data().phoneFrag, 96);
    const auto stored = StoredRecord<RedpacketData>(Manager::kStoreKey);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->rollHbCrash, cash);
    EXPECT_EQ(stored->rollAmount, 9);
}

// A null table means that both bars are too full for a prize.
struct TableCase {
    float cash;
    int frags;
    const std::vector<LotteryStage>* table;
};

TEST(LotteryTableTest, BarLevelsChooseTheTable) {
    LotteryData::Init();
    const std::vector<TableCase> cases = {
        {0.0f, 0, &LotteryData::LotteryStageCache_Init},
        {89.9f, 59, &LotteryData::LotteryStageCache_Init},
        {50.0f, 60, &LotteryData::LotteryStageCache_Phone60},
        {95.0f, 94, &LotteryData::LotteryStageCache_Phone60},
        {50.0f, 96, &LotteryData::LotteryStageCache_Phone95},
        {89.9f, 100, &LotteryData::LotteryStageCache_Phone95},
        {90.0f, 0, &LotteryData::LotteryStageCache_Cash90},
        {99.0f, 59, &LotteryData::LotteryStageCache_Cash90},
        {90.0f, 95, nullptr},
        {92.0f, 97, nullptr},
    };
    // Fragments from 60 to 94 decide the table even when cash is high: 95 cash with 94 fragments
    // still gives Phone60. Cash90 applies below 60 fragments.
    for (const TableCase& c : cases) {
        EXPECT_EQ(RollWndLogic::ChooseTable(c.cash, c.frags), c.table) << c.cash << " / " << c.frags;
    }
}

// The ranges fit choosing the first index whose running sum of weights is greater than r. The sums
// are 23, 28, 55, 56, 79, 84, 93 and 100, so r = 23 already belongs to index 1, and r = 100
// exceeds no sum and falls back to segment 2, the one without a prize.
TEST(LotteryTableTest, RandWalksTheWeights) {
    LotteryData::Init();
    // r → index with the Init weights 23, 5, 27, 1, 23, 5, 9, 7.
    const std::vector<std::pair<std::pair<int, int>, int>> ranges = {
        {{1, 22}, 0},  {{23, 27}, 1}, {{28, 54}, 2}, {{55, 55}, 3},   {{56, 78}, 4},
        {{79, 83}, 5}, {{84, 92}, 6}, {{93, 99}, 7}, {{100, 100}, 2},
    };
    for (const auto& [range, index] : ranges) {
        for (int r = range.first; r <= range.second; ++r) {
            EXPECT_EQ(RollWndLogic::Rand(LotteryData::LotteryStageCache_Init, r), index) << "r = " << r;
        }
    }
    // The Phone95 table never gives fragments, Cash90 never cash.
    for (int r = 1; r <= 100; ++r) {
        const int phone95 = RollWndLogic::Rand(LotteryData::LotteryStageCache_Phone95, r);
        // Segments 1, 4 and 7 are the ones that pay fragments; segment 2 is allowed in both tables
        // because it pays nothing.
        EXPECT_TRUE(phone95 != 1 && phone95 != 4 && phone95 != 7) << "r = " << r;
        const int cash90 = RollWndLogic::Rand(LotteryData::LotteryStageCache_Cash90, r);
        EXPECT_TRUE(cash90 == 1 || cash90 == 2 || cash90 == 4 || cash90 == 7) << "r = " << r;
    }
}

TEST_F(LotteryTest, BarTextsAndRedeemMessages) {
    // This sum is not exactly 0.9 in float arithmetic, so the text has to round it.
    data().rollHbCrash = 0.3f + 0.3f + 0.3f;
    data().phoneFrag = 61;
    wheel->Refresh();
    EXPECT_EQ(wheel->HB_Txt, "100元现金  0.9/100");
    EXPECT_EQ(wheel->Phone_Txt, "华为P40 Pro碎片  61/100");
    EXPECT_FLOAT_EQ(wheel->Phone_fill, 0.61f);
    wheel->OnClickTx();
    wheel->OnClickShouHuo();
    EXPECT_EQ(windows->topMessages, (std::vector<std::string>{"红包金额未满100元", "请集齐所有手机碎片"}));
}

TEST_F(LotteryTest, TickerScrollsEveryFiveSeconds) {
    const std::regex line("用户ID:\\d{4}\\*\\*\\*\\*(获得华为 P40 Pro一台|提现100元现金)");
    EXPECT_TRUE(std::regex_match(wheel->Line1, line)) << wheel->Line1;
    EXPECT_TRUE(std::regex_match(wheel->Line2, line)) << wheel->Line2;
    EXPECT_EQ(wheel->GetTxtBar, wheel->Line1 + "\n" + wheel->Line2);

    int scrolls = 0;
    std::function<void()> finish;
    // Keeping the callback instead of calling it holds the scroll open for as long as the test
    // wants.
    wheel->scrollTicker = [&](std::function<void()> done) {
        ++scrolls;
        finish = std::move(done);
    };
    const std::string second = wheel->Line2;
    driver.RunFor(4.9f);
    EXPECT_EQ(scrolls, 0);
    driver.RunFor(0.2f);
    ASSERT_EQ(scrolls, 1);
    // Nothing more while the scroll runs; then the lines move up.
    driver.RunFor(6.0f);
    EXPECT_EQ(scrolls, 1);
    finish();
    EXPECT_EQ(wheel->Line1, second);
    // The five seconds count anew from the end of the scroll, not from its start.
    driver.RunFor(5.1f);
    EXPECT_EQ(scrolls, 2);
}

}  // namespace
