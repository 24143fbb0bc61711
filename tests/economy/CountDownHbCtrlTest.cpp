/*
 * Tests the red packet button on the top bar that becomes ready 60 s after the last collection, at
 * most eleven times a day. Detection starts the first countdown of the day, frames run it down
 * through Tick, and a tap on the ready button asks for a cash video. Collecting the money window
 * then starts the next round. The start is kept in the record as a wall-clock stamp, so the
 * restart tests move the clock instead of running frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "EconomyFixture.h"
#include "economy/topbar/CountDownHbCtrl.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/store/Json.h"

using namespace NxaNative::RedPacket;
using economy_test::EconomyTest;

namespace {

struct ParseCase {
    float seconds;
    const char* type;
    const char* text;
};

TEST(ParseTimeStampTest, Formats) {
    // 3725.25 s is 1 h 2 min 5 s 250 ms. "sec" shows minutes and seconds and drops whole hours, so
    // 3600 gives 00:00, while "min" shows hours and minutes. 90061 s is a day, an hour, a minute
    // and a second, and the day is dropped.
    const ParseCase cases[] = {
        {65.5f, "sec", "01:05"},       {65.5f, "min", "00:01"},       {3725.25f, "ms", "01:02:05:250"},
        {3725.25f, "hms", "01:02:05"}, {59.99f, "sec", "00:59"},      {0.0f, "sec", "00:00"},
        {600.0f, "sec", "10:00"},      {3599.0f, "sec", "59:59"},     {3600.0f, "sec", "00:00"},
        {90061.0f, "", "01:01:01"},    {7.05f, "ms", "00:00:07:050"}, {36000.0f, "min", "10:00"},
    };
    for (const ParseCase& c : cases) {
        // Adds the input to the message, as the cases share one test and a failure would not tell
        // them apart.
        EXPECT_EQ(CountDownHbCtrl::ParseTimeStamp(c.seconds, c.type), c.text) << c.seconds << " " << c.type;
    }
}

class CountDownTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Manager::AutoInitData();
        // Made after the record is ready, because the button picks up its state from the record in
        // Init.
        MakeButton();
        service.moneyVideoAmount = 0.3f;
    }

    void MakeButton() {
        bar = engine::GameObject::Create("TopBar");
        auto* glow = engine::GameObject::Create("Lightbg", &bar->transform());
        auto* picture = engine::GameObject::Create("Hbimg", &bar->transform());
        auto* label = engine::GameObject::Create("Time_Txt", &bar->transform());
        button = &bar->AddComponent<CountDownHbCtrl>();
        button->Lightbg = glow;
        button->Hbimg = picture;
        button->Time_Txt = label;
        button->Init();
    }

    // A new run: the top bar is made again from the stored record.
    void RestartGame() {
        // The old button goes before the record is replaced. The tick hook still holds its
        // pointer, so no frame may run until MakeButton has set a new one.
        engine::DestroyImmediate(bar);
        Restart();
        MakeButton();
    }

    // Taps the ready button and collects the money window the video opens.
    void Collect() {
        // A failed ASSERT leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(button->IsCanGetHb);
        const size_t before = windows->moneyWindows.size();
        button->OnClickBtn();
        if (service.moneyVideoSucceeds) {
            // Checks that this tap opened a new window, so that CollectMoney doesn't run the
            // callback of an earlier one.
            ASSERT_EQ(windows->moneyWindows.size(), before + 1);
            windows->CollectMoney();
        }
    }

    void Run(float seconds) {
        // Rounds to the nearest whole frame at 60 frames a second.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) engine::FrameLoop::RunFrame(1.0f / 60.0f);
    }

    engine::GameObject* bar = nullptr;
    CountDownHbCtrl* button = nullptr;
    // The top bar ticks its buttons every frame.
    engine::ScopedHook tick{engine::FramePhase::Update, [this] {
                                // Null until MakeButton has run, because the hook exists before
                                // SetUp.
                                if (button) button->Tick();
                            }};
};

TEST_F(CountDownTest, FirstLevelOfTheDayStartsTheCountdown) {
    Run(5.0f);
    EXPECT_FALSE(button->IsCanGetHb);  // nothing counts before the day's first level
    EXPECT_EQ(button->CountDownTime, 0.0f);

    // Stamps the start and saves it at once, so a restart during the countdown can carry on from
    // it.
    button->Detection();
    EXPECT_TRUE(data().isTodayFistCountDown);
    EXPECT_EQ(data().countDownHbStamp, Manager::GetTimeStamp());
    const auto stored = StoredRecord<RedpacketData>(Manager::kStoreKey);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->countDownHbStamp, data().countDownHbStamp);

    Run(30.0f);
    EXPECT_EQ(button->timeText, "00:30");
    button->Detection();  // later levels leave the running countdown alone
    // 59.5 s have now run, still short of the 60. The next second passes the limit.
    Run(29.5f);
    EXPECT_FALSE(button->IsCanGetHb);
    EXPECT_EQ(button->frameIndex, 0);
    Run(1.0f);
    EXPECT_TRUE(button->IsCanGetHb);
    EXPECT_EQ(button->frameIndex, 1);
    EXPECT_TRUE(button->Lightbg->activeSelf());
    EXPECT_FALSE(button->Time_Txt->activeSelf());

    // The red packet bobs between 23 and 33 while it is ready.
    float low = 100, high = -100;
    // Samples 1.5 s frame by frame. The bounds lie a little inside the full swing, since a sample
    // may miss the exact turning points.
    for (int i = 0; i < 90; ++i) {
        Run(1.0f / 60.0f);
        const float y = button->Hbimg->transform().localPosition().y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    EXPECT_GT(high, 32.0f);
    EXPECT_LT(low, 24.0f);
}

TEST_F(CountDownTest, ElevenCollectionsADay) {
    button->Detection();
    for (int n = 1; n <= 11; ++n) {
        SCOPED_TRACE(n);
        // Half a second more than the countdown, so rounding of the frame steps can't leave it
        // unfinished.
        Run(60.5f);
        Collect();
        EXPECT_EQ(data().todayOpenCountDownHbNub, n);
        EXPECT_FALSE(button->IsCanGetHb);
        // Collecting stops the bobbing and puts the picture back at its resting height.
        EXPECT_EQ(button->Hbimg->transform().localPosition().y, 24.6f);
    }
    EXPECT_EQ(button->timeText, "今日次数已满");
    EXPECT_EQ(service.moneyVideoCalls, 11);
    // Twice the usual countdown, to show that none is running once the day's number is reached.
    Run(120.0f);
    EXPECT_FALSE(button->IsCanGetHb);
    EXPECT_EQ(button->timeText, "今日次数已满");
    button->OnClickBtn();
    EXPECT_EQ(service.moneyVideoCalls, 11);

    // And so it stays after a restart the same day.
    RestartGame();
    EXPECT_EQ(button->timeText, "今日次数已满");
    Run(70.0f);
    EXPECT_FALSE(button->IsCanGetHb);
}

TEST_F(CountDownTest, FailedVideoStillRestartsTheCountdown) {
    button->Detection();
    Run(61.0f);
    service.moneyVideoSucceeds = false;
    const std::int64_t before = data().countDownHbStamp;
    // Moves the clock on by a second, so the new stamp is sure to be later than the old one.
    engine::WallClock::Advance(1000);
    Collect();
    // An attempt whose video fails still uses up one of the day's collections.
    EXPECT_EQ(data().todayOpenCountDownHbNub, 1);
    EXPECT_FALSE(button->IsCanGetHb);
    EXPECT_EQ(button->CountDownTime, 60.0f);
    EXPECT_GT(data().countDownHbStamp, before);
}

TEST_F(CountDownTest, TapsWhileTheVideoPlaysStartNoSecondVideo) {
    button->Detection();
    Run(61.0f);
    button->OnClickBtn();  // the money window stays open, not collected yet
    // The first tap's claim stays open until its money window is collected, and the button takes
    // no second tap meanwhile.
    button->OnClickBtn();
    EXPECT_EQ(service.moneyVideoCalls, 1);
}

// The seconds the game was closed, whether the button is ready on return and, if not, the seconds
// left.
struct ResumeCase {
    int secondsAway;
    bool ready;
    float left;
};

TEST_F(CountDownTest, ResumesAfterARestart) {
    // What is left is 60 minus the time away: 59 s leaves 1 s, and exactly 60 s is already ready.
    const ResumeCase cases[] = {{30, false, 30.0f}, {70, true, 0.0f}, {59, false, 1.0f}, {60, true, 0.0f}};
    for (const ResumeCase& c : cases) {
        SCOPED_TRACE(c.secondsAway);
        // The cases share one fixture, so each starts with an empty store and a blank record.
        settings.Store().DeleteAll();
        data() = {};
        Manager::AutoInitData();
        button->Detection();
        manager().SaveData();
        // No frames run here, so the time away can only come from the stored stamp.
        engine::WallClock::Advance(c.secondsAway * 1000LL);
        RestartGame();
        EXPECT_EQ(button->IsCanGetHb, c.ready);
        if (!c.ready) {
            EXPECT_EQ(button->CountDownTime, c.left);
            // Stops 0.1 s before the end and then steps 0.1 s past it, which shows the countdown
            // goes on from where it was.
            Run(c.left - 0.1f);
            EXPECT_FALSE(button->IsCanGetHb);
            Run(0.2f);
            EXPECT_TRUE(button->IsCanGetHb);
        } else {
            EXPECT_EQ(button->frameIndex, 1);
        }
    }
}

}  // namespace
