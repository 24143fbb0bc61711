/*
 * Checks how a number is turned into text and how the shown value rolls towards its target over
 * several frames. Formatting is a static function tested from a table, while the rolling tests
 * attach the component to a label and count arrivals through its end event. A roll may begin at
 * creation, after a delay, or by request, and each path differs in whether and when the end event
 * fires.
 */
#include "ui/widgets/UIRollNumber.h"

#include "../UiWindowScene.h"

namespace uitest {
namespace {

using Type = UIRollNumber::VALUE_TYPE;

struct FormatCase {
    float value;
    Type type;
    const char* text;
};

TEST(UIRollNumberFormat, EveryTypeWritesItsText) {
    // Rounding differs by type, so the rows aim at ties. 0.125 as a percentage is 12.5 and goes to
    // the even 12, while 0.25 with one decimal goes away from zero to 0.3. Timers cut instead of
    // rounding: 5.9 s shows 00:05. In the shortened form the unit is chosen before rounding, so
    // 999.6 becomes 1000 and not 1.00K, and negative values are never shortened.
    const FormatCase cases[] = {
        // Whole numbers: halves to the even neighbour.
        {2.5f, Type::INTEGER, "2"},
        {3.5f, Type::INTEGER, "4"},
        {-2.5f, Type::INTEGER, "-2"},
        {-0.4f, Type::INTEGER, "0"},
        {1234567.0f, Type::INTEGER, "1234567"},
        // Fixed decimals: "." as the point, halves of the exact value away from zero.
        {2.345f, Type::FIXED_2, "2.35"},  // stored as 2.34500003
        {1.005f, Type::FIXED_2, "1.00"},  // stored as 1.00499999
        {0.125f, Type::FIXED_2, "0.13"},
        {-0.001f, Type::FIXED_2, "0.00"},
        {12345.678f, Type::FIXED_2, "12345.68"},
        {9.96f, Type::FIXED_1, "10.0"},
        {0.25f, Type::FIXED_1, "0.3"},
        {-3.14f, Type::FIXED_1, "-3.1"},
        // Minutes run on past the hour; the full timer shows hours.
        {3725, Type::TIMER, "62:05"},
        {65, Type::TIMER, "01:05"},
        {5.9f, Type::TIMER, "00:05"},
        {0, Type::TIMER, "00:00"},
        {3725, Type::TIMER_FULL, "1:02:05"},
        {59, Type::TIMER_FULL, "0:00:59"},
        {0.256f, Type::PERCENTAGE, "26%"},
        {0.125f, Type::PERCENTAGE, "12%"},
        {1, Type::PERCENTAGE, "100%"},
        {999.6f, Type::KMBT_FIXED2, "1000"},
        {1500, Type::KMBT_FIXED2, "1.50K"},
        {2.5e6f, Type::KMBT_FIXED2, "2.50M"},
        {1.234e9f, Type::KMBT_FIXED2, "1.23B"},
        {2.5e12f, Type::KMBT_FIXED2, "2.50T"},
        {3.4028235e38f, Type::KMBT_FIXED2, "MAX"},
        {-1500, Type::KMBT_FIXED2, "-1500"},
        {1234567.5f, Type::THOUSAND_SEPARATOR, "1,234,568"},
        {999, Type::THOUSAND_SEPARATOR, "999"},
        {1000, Type::THOUSAND_SEPARATOR, "1,000"},
        {-1234, Type::THOUSAND_SEPARATOR, "-1,234"},
        {0.5f, Type::THOUSAND_SEPARATOR, "1"},
        {42, Type::CUSTOMER, ""},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(UIRollNumber::Format(c.value, c.type), c.text) << c.value << " as type " << static_cast<int>(c.type);
}

class UIRollNumberTest : public UiWindowScene {
protected:
    // Builds a label with a rolling number and runs the caller's settings while the scope is still
    // open, so that options such as the start delay apply to the very first roll. The end listener
    // is added before that, so even a start roll is counted.
    UIRollNumber& Roll(std::function<void(UIRollNumber&)> configure) {
        BuildScope scope;
        GameObject* go = Box("number", &canvasObject->transform(), {0, 0}, {300, 60});
        label = &go->AddComponent<Text>();
        // A marker that no format produces, so a test can tell that the label was never written.
        label->SetText("unset");
        auto& roll = go->AddComponent<UIRollNumber>();
        roll.scrollEndEvent.AddListener([this] { ++ends; });
        configure(roll);
        return roll;
    }
    Text* label = nullptr;
    int ends = 0;
};

TEST_F(UIRollNumberTest, RollsToTheTargetAndReportsArrivalOnce) {
    UIRollNumber& roll = Roll([](UIRollNumber&) {});
    EXPECT_EQ(label->text(), "0") << "shown on creation";
    Frames();
    EXPECT_EQ(ends, 1) << "the start roll arrives at once";
    // Each frame covers a tenth of what is left: 10 of 100 first, then 9 of the remaining 90,
    // which gives 19.
    roll.ScrollTo(100);
    Frames();
    EXPECT_EQ(label->text(), "10") << "a tenth of the way per 1/60 s";
    Frames();
    EXPECT_EQ(label->text(), "19");
    // The frame limit keeps a roll that never settles from hanging the test.
    driver.RunUntil([&] { return !roll.isScrolling(); }, 600);
    EXPECT_FLOAT_EQ(roll.value, 100.0f);
    EXPECT_EQ(label->text(), "100");
    EXPECT_EQ(ends, 2);
}

TEST_F(UIRollNumberTest, TemplateAndPlusSign) {
    struct Case {
        float value;
        const char* text;
    };
    // The plus goes in front of the whole template, but a minus is part of the number and lands
    // inside it, hence "+x5" and "x-5". Zero counts as positive.
    for (const Case& c : {Case{5, "+x5"}, Case{-5, "x-5"}, Case{0, "+x0"}}) {
        UIRollNumber& roll = Roll([](UIRollNumber& r) {
            r.formatTemplate = "x{{0}}";
            r.showPlusSymbol = true;
        });
        roll.ForceSetValue(c.value);
        EXPECT_EQ(label->text(), c.text);
        DestroyImmediate(&roll.gameObject());
    }
    // Every placeholder in the template is replaced, not just the first.
    UIRollNumber& both = Roll([](UIRollNumber& r) { r.formatTemplate = "{{0}}/{{0}}元"; });
    both.ForceSetValue(7);
    EXPECT_EQ(label->text(), "7/7元");
}

TEST_F(UIRollNumberTest, ACustomNumberRollsWithoutWriting) {
    UIRollNumber& roll = Roll([](UIRollNumber& r) { r.valueType = Type::CUSTOMER; });
    // No frame passes between creation and this call, so the start roll has not arrived yet and is
    // redirected to 50. That is why only one arrival is expected.
    roll.ScrollTo(50);
    driver.RunUntil([&] { return !roll.isScrolling(); }, 600);
    EXPECT_FLOAT_EQ(roll.value, 50.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(label->text(), "unset");
}

TEST_F(UIRollNumberTest, AStartDelayIsScheduledOnceAndStopCancelsIt) {
    UIRollNumber& roll = Roll([](UIRollNumber& r) {
        r.runWaitTimer = 0.5f;
        r.playAtStart = false;
    });
    roll.ScrollTo(10);
    RunFor(0.3f);
    // The second request changes the target but not the schedule: 0.55 s after the first one the
    // roll is running, and it ends at 20.
    roll.ScrollTo(20);  // still waiting: no second delayed start
    EXPECT_TRUE(roll.isDelayWait());
    RunFor(0.25f);
    EXPECT_TRUE(roll.isScrolling()) << "started 0.5 s after the first request";
    driver.RunUntil([&] { return !roll.isScrolling(); }, 600);
    EXPECT_EQ(label->text(), "20");
    EXPECT_EQ(ends, 1);

    roll.ScrollTo(30);
    // Stopping during the delay writes the target at once and drops the pending start, so no
    // arrival is reported for 30.
    roll.Stop();
    EXPECT_EQ(label->text(), "30") << "jumps to the target";
    RunFor(1.0f);
    EXPECT_FALSE(roll.isScrolling());
    EXPECT_EQ(ends, 1) << "the cancelled start never runs";

    roll.ForceSetValue(40);  // arrives at once, after the start delay
    EXPECT_EQ(label->text(), "40");
    // Just past the 0.5 s delay. The text changed immediately, but the end event travels through
    // the delayed start.
    RunFor(0.55f);
    EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace uitest
