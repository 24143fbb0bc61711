/*
 * Drives the top bar's tap button through its cycles, on simulated frames and with a test service
 * that counts rewards and videos. Taps fill a bar, and the last one needed pays a task reward and
 * raises a round counter kept in the saved record. That counter decides what a tap does: most
 * rounds fill the bar, round 5 opens a tips window and starts a cool-down, and from round 11 a
 * watched video sets it back to 0. The fixture builds the button's objects by hand and calls its
 * Tick from the frame loop, so timed effects need Run while taps act at once.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "EconomyFixture.h"
#include "economy/topbar/ClickOnStraight.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/store/Json.h"
#include "support/CaseName.h"

using namespace NxaNative::RedPacket;
using economy_test::EconomyTest;

namespace {

class ClickOnStraightTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Manager::AutoInitData();
        bar = engine::GameObject::Create("TopBar");
        rootObject = engine::GameObject::Create("ClickOnStraight", &bar->transform());
        hand = engine::GameObject::Create("HandTrans", &rootObject->transform());
        mask = engine::GameObject::Create("BtnMask", &rootObject->transform());
        text = engine::GameObject::Create("TxtMoney", &rootObject->transform());
        mask->SetActive(false);
        text->SetActive(false);
        // The objects and callbacks are all assigned before Init is called, so the button starts
        // with everything in place.
        button = &bar->AddComponent<ClickOnStraight>();
        button->HandTrans = hand;
        button->BtnMask = mask;
        button->TxtMoney = text;
        button->root = rootObject;
        button->playParticle = [this] { ++particles; };
        button->flyBurst = [this](int count) { bursts.push_back(count); };
        button->Init();
    }

    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just below a whole number does not
        // lose one: 1.1 s gives 66 frames.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) engine::FrameLoop::RunFrame(1.0f / 60.0f);
    }

    void Tap(int times) {
        for (int i = 0; i < times; ++i) button->OnClick();
    }

    // Reads the saved copy, not the one in memory, so it shows whether a change was stored. No
    // record gives -1, which no real round equals.
    int StoredRound() {
        const auto stored = StoredRecord<RedpacketData>(Manager::kStoreKey);
        return stored ? stored->ClickStraightRound : -1;
    }

    engine::GameObject* bar = nullptr;
    engine::GameObject* rootObject = nullptr;
    engine::GameObject* hand = nullptr;
    engine::GameObject* mask = nullptr;
    engine::GameObject* text = nullptr;
    ClickOnStraight* button = nullptr;
    int particles = 0;
    std::vector<int> bursts;
    // Declared last, so it is destroyed first and no frame can call into members already gone. It
    // exists before SetUp has made the button, hence the null test.
    engine::ScopedHook tick{engine::FramePhase::Update, [this] {
                                if (button) button->Tick();
                            }};
};

TEST_F(ClickOnStraightTest, EighthTapPaysTheTaskReward) {
    Tap(7);
    EXPECT_FLOAT_EQ(button->barFill, 7.0f / 8.0f);
    EXPECT_EQ(service.taskRewards, 0);
    EXPECT_EQ(particles, 7);
    EXPECT_TRUE(data().hasClickOnStraight);

    Tap(1);
    EXPECT_EQ(service.taskRewards, 1);
    EXPECT_FLOAT_EQ(data().money, 0.1f);  // the service's credit reaches the record
    EXPECT_EQ(data().ClickStraightRound, 1);
    EXPECT_EQ(StoredRound(), 1);
    EXPECT_EQ(button->barFill, 0.0f);
    EXPECT_EQ(bursts, (std::vector<int>{0}));

    // The reward text rises and goes.
    EXPECT_TRUE(text->activeSelf());
    Run(1.1f);
    EXPECT_FALSE(text->activeSelf());
    EXPECT_FLOAT_EQ(text->transform().localPosition().y, 172.0f);
}

TEST_F(ClickOnStraightTest, OtherFillWeightsPayOnTheirLastTap) {
    button->Fillweight = 7;
    Tap(6);
    EXPECT_EQ(service.taskRewards, 0);
    Tap(1);
    EXPECT_EQ(service.taskRewards, 1);
    // The weight changes just after a payment, when the bar is empty, so the new cycle takes
    // exactly three taps.
    button->Fillweight = 3;
    Tap(3);
    EXPECT_EQ(service.taskRewards, 2);
}

// Starting round and number of taps, then what must have changed: the round, the rewards, whether
// the tips window opened, and the videos asked for.
struct RoundCase {
    int round;
    int taps;
    int roundAfter;
    int rewards;
    bool tips;
    int videos;
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << "round " << c.round; }

class ClickOnStraightRounds : public ClickOnStraightTest, public testing::WithParamInterface<RoundCase> {};

TEST_P(ClickOnStraightRounds, CycleCounts) {
    const RoundCase& c = GetParam();
    data().ClickStraightRound = c.round;
    Tap(c.taps);
    EXPECT_EQ(data().ClickStraightRound, c.roundAfter);
    EXPECT_EQ(service.taskRewards, c.rewards);
    EXPECT_EQ(windows->opened == std::vector<std::string>{"UIClickHbTips"}, c.tips);
    EXPECT_EQ(service.videoCalls, c.videos);
}

// Rounds 0, 4, 6 and 10 are the edges of the two paying runs. Round 5 moves to 6 on one tap
// without paying, and 11 goes back to 0 by a video. Round 40 does the same, so the video is not
// tied to exactly 11.
INSTANTIATE_TEST_SUITE_P(Table, ClickOnStraightRounds,
                         testing::Values(RoundCase{0, 8, 1, 1, false, 0}, RoundCase{4, 8, 5, 1, false, 0},
                                         RoundCase{5, 1, 6, 0, true, 0}, RoundCase{6, 8, 7, 1, false, 0},
                                         RoundCase{10, 8, 11, 1, false, 0}, RoundCase{11, 1, 0, 0, false, 1},
                                         RoundCase{40, 1, 0, 0, false, 1}),
                         testsupport::ReadableName());

TEST_F(ClickOnStraightTest, FailedVideoKeepsTheCount) {
    data().ClickStraightRound = 11;
    service.videoWatched = false;
    // Each tap asks for a video again, because a failed one leaves the round at 11.
    Tap(3);
    EXPECT_EQ(data().ClickStraightRound, 11);
    EXPECT_EQ(service.videoCalls, 3);
    EXPECT_EQ(service.taskRewards, 0);
}

// The count runs 0 to 5 in five paid cycles, to 6 by the tips window and to 11 in five more. That
// makes 40 + 1 + 40 taps and 10 rewards before the video.
TEST_F(ClickOnStraightTest, AWholeRunOfCycles) {
    for (int cycle = 0; cycle < 5; ++cycle) Tap(8);
    EXPECT_EQ(data().ClickStraightRound, 5);
    Tap(1);  // the tips window instead of a tap
    EXPECT_EQ(windows->opened, (std::vector<std::string>{"UIClickHbTips"}));
    for (int cycle = 0; cycle < 5; ++cycle) Tap(8);
    EXPECT_EQ(data().ClickStraightRound, 11);
    EXPECT_EQ(service.taskRewards, 10);
    Tap(1);  // a video starts over
    EXPECT_EQ(service.videoCalls, 1);
    EXPECT_EQ(data().ClickStraightRound, 0);
    EXPECT_EQ(StoredRound(), 0);
}

TEST_F(ClickOnStraightTest, TipsStartAFifteenSecondCoolDown) {
    Run(0.1f);
    EXPECT_TRUE(button->handShown());
    data().ClickStraightRound = 5;
    Tap(1);
    EXPECT_TRUE(mask->activeSelf());
    EXPECT_EQ(button->CdTime, 15.0f);
    Run(7.5f);
    EXPECT_FALSE(hand->activeSelf());
    // Half of the 15 s has passed, so half of the mask is left. The next 7.6 s bring the total to
    // 15.1 s, just past the end.
    EXPECT_NEAR(button->BtnMaskFill, 0.5f, 0.01f);
    EXPECT_TRUE(mask->activeSelf());
    Run(7.6f);
    EXPECT_FALSE(mask->activeSelf());
    EXPECT_TRUE(hand->activeSelf());
}

// The limit itself already hides the button, and it is checked on every tick, so a lower amount
// brings it back.
TEST_F(ClickOnStraightTest, HiddenFromNinetyNineYuan) {
    data().money = 98.99f;
    Run(0.05f);
    EXPECT_TRUE(rootObject->activeSelf());
    data().money = 99.0f;
    Run(0.05f);
    EXPECT_FALSE(rootObject->activeSelf());
    data().money = 20.0f;
    Run(0.05f);
    EXPECT_TRUE(rootObject->activeSelf());
}

}  // namespace
