/*
 * Checks the text of a countdown for several units and formats, its finish event, and the search
 * for a timer by tag. The parser is a static function fed from a table; the running tests start a
 * timer on a label, let time pass and read the label back. Reaching zero pauses the timer and
 * fires the event once, and a forced stop can fire it again.
 */
#include "ui/widgets/UITextTimer.h"

#include "../UiWindowScene.h"

namespace uitest {
namespace {

TEST(UITextTimerParse, UnitsAndPadding) {
    struct Case {
        float seconds;
        const char* unit;
        const char* text;
    };
    // 3725.4 s is 1 h, 2 min, 5 s and 400 ms; "min" drops the seconds and an unknown unit is
    // written like "sec". For 90000 s, a day of 86400 is taken off and 3600 remain, hence
    // 01:00:00.
    const Case cases[] = {
        {3725.4f, "sec", "01:02:05"},    {3725.4f, "min", "01:02"},
        {3725.4f, "ms", "01:02:05:400"}, {61.005f, "ms", "00:01:01:05"},  // 5 ms: one leading zero
        {61.05f, "ms", "00:01:01:050"},                                   // 50 ms
        {36000, "anything", "10:00:00"}, {90000, "sec", "01:00:00"},      // hours wrap at a day
        {0, "sec", "00:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UITextTimer::ParseTimeStamp(c.seconds, c.unit), c.text) << c.seconds << c.unit;
}

class UITextTimerTest : public UiWindowScene {
protected:
    // Without a parent the timer goes straight under the canvas. The finish counter belongs to the
    // fixture and adds up over all timers of a test.
    UITextTimer& Timer(UITextTimer::TIMER_TYPE type, const char* tag = "", Transform* parent = nullptr) {
        BuildScope scope;
        GameObject* go = Box("timer", parent ? parent : &canvasObject->transform(), {0, 0}, {300, 60});
        go->AddComponent<Text>();
        auto& t = go->AddComponent<UITextTimer>();
        t.timeType = type;
        t.timerTag = tag;
        t.finishEvents.AddListener([this] { ++finished; });
        return t;
    }
    static std::string Shown(UITextTimer& t) { return t.GetComponent<Text>()->text(); }
    int finished = 0;
};

TEST_F(UITextTimerTest, CountsDownInEachFormatAndFinishesOnce) {
    using T = UITextTimer::TIMER_TYPE;
    struct Case {
        T type;
        float start;
        float after;
        const char* text;
    };
    // The percentage shows the time gone, not the time left: 2.55 of 10 s gives 25%. The clock
    // formats show what is left, so 3725.9 - 0.5 = 3725.4 still reads 01:02:05.
    const Case cases[] = {
        {T::INTER, 10, 2.5f, "8"},  // 7.5 s left, halves to even
        {T::PERCENTAGE, 10, 2.55f, "25%"},
        {T::TIMER_MINUTE, 3725.4f, 0.5f, "01:02"},
        {T::TIMER_SECOND, 3725.9f, 0.5f, "01:02:05"},
        {T::TIMER_MS, 10, 0.5f, "00:00:09:500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        UITextTimer& t = Timer(c.type);
        t.StartTimer(c.start, "", "");
        RunFor(c.after);
        EXPECT_EQ(Shown(t), c.text);
        DestroyImmediate(&t.gameObject());
    }
    UITextTimer& t = Timer(T::TIMER_SECOND);
    // The finish label and tag passed here replace the fields set at creation, which the next two
    // checks read back.
    t.StartTimer(1.0f, "结束", "hb");
    EXPECT_EQ(t.finishLabelString, "结束");
    EXPECT_EQ(t.timerTag, "hb");
    RunFor(0.9f);
    const std::string last = Shown(t);
    // Passes the end at 1.0 s. The text read at 0.9 s must survive, although a finish label was
    // given.
    RunFor(0.2f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(t.isPause);
    EXPECT_EQ(Shown(t), last) << "the label keeps its last text";
    RunFor(1.0f);
    EXPECT_EQ(finished, 1);
    // The timer has already finished and is paused, so only the force flag can make the event fire
    // again.
    t.StopTimer(true);
    EXPECT_EQ(finished, 2) << "forced";
}

TEST_F(UITextTimerTest, FindLooksAtTheObjectAndItsActiveDescendants) {
    GameObject* panel = Box("panel", &canvasObject->transform(), {0, 0}, {400, 400});
    UITextTimer& shown = Timer(UITextTimer::TIMER_TYPE::INTER, "online", &panel->transform());
    GameObject* hiddenBranch = Box("hidden", &panel->transform(), {0, 0}, {100, 100});
    Timer(UITextTimer::TIMER_TYPE::INTER, "hb", &hiddenBranch->transform());
    // Hides the branch and not the timer object itself, so the search must respect inactive
    // parents and not just the timer's own switch.
    hiddenBranch->SetActive(false);
    EXPECT_EQ(UITextTimer::Find(*panel, "online"), &shown);
    EXPECT_EQ(UITextTimer::Find(*panel, "hb"), nullptr);
    EXPECT_EQ(UITextTimer::Find(*panel, "none"), nullptr);
}

}  // namespace
}  // namespace uitest
