/*
 * Runs the rolling number widgets over simulated frames and checks the values they settle on. One
 * test drives UIRollCustom directly and looks at its slider during and after the roll. The other
 * changes the saved gold or the economy's cash and waits for a bar to show it. Both sources are
 * global state, so they are set back to zero after use.
 */
#include "../UiWindowScene.h"
#include "economy/manager/RedpacketManager.h"
#include "engine/ui/Slider.h"
#include "play/GameSave.h"
#include "ui/widgets/UIGoldBar.h"
#include "ui/widgets/UIRollCustom.h"
#include "ui/widgets/UIRollNumber.h"

namespace uitest {
namespace {

class RollCustomAndGoldBarTest : public UiWindowScene {};

TEST_F(RollCustomAndGoldBarTest, ASliderRollsToItsTargetATextRollWritesNothing) {
    // The same object, with a slider on it, is built for both types, so the text case shows that
    // the slider is left alone.
    for (auto type : {UIRollCustom::ComponentType::Slider, UIRollCustom::ComponentType::Text}) {
        GameObject* go = Box("bar", &canvasObject->transform(), {0, 0}, {400, 40});
        auto& slider = go->AddComponent<Slider>();
        slider.SetMaxValue(100);
        auto& roll = go->AddComponent<UIRollCustom>();
        roll.compType = type;
        // Counting starts before the first frame, so an end raised ahead of ScrollTo would be
        // included in the total checked below.
        int ends = 0;
        roll.scrollEndEvent.AddListener([&] { ++ends; });
        Frames();
        roll.ScrollTo(80);
        Frames();
        const bool isSlider = type == UIRollCustom::ComponentType::Slider;
        // After the first step of the roll the slider stands at 8, a tenth of the way to 80.
        EXPECT_FLOAT_EQ(slider.value(), isSlider ? 8.0f : 0.0f);
        driver.RunUntil([&] { return !roll.isScrolling(); }, 600);
        EXPECT_FLOAT_EQ(slider.value(), isSlider ? 80.0f : 0.0f);
        // The count is the same for both types, so the text roll also runs to its end although it
        // writes nothing.
        EXPECT_EQ(ends, 2);
        DestroyImmediate(go);
    }
}

TEST_F(RollCustomAndGoldBarTest, GoldBarsFollowTheSavedGoldAndTheEconomysCash) {
    struct Case {
        UIGoldBar::Type type;
        std::function<void(float)> set;
        const char* shown;
    };
    // Both setters get 1250. Gold stores it as a whole number, shown with a thousands separator;
    // cash stores 1250 / 100 = 12.5, shown with two decimals as "12.50".
    const Case cases[] = {
        {UIGoldBar::Type::Gold, [](float v) { GameSave::Data().gold = static_cast<int>(v); }, "1,250"},
        {UIGoldBar::Type::Money, [](float v) { NxaNative::RedPacket::RedpacketManager::redpacketData.money = v / 100; },
         "12.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        GameObject* go = nullptr;
        Text* text = nullptr;
        {
            BuildScope scope;  // the bar finds its number when it wakes
            go = Box("counter", &canvasObject->transform(), {0, 0}, {300, 60});
            go->AddComponent<UIGoldBar>().type = c.type;
            GameObject* label = Box("amount", &go->transform(), {0, 0}, {300, 60});
            text = &label->AddComponent<Text>();
            label->AddComponent<UIRollNumber>().valueType = c.type == UIGoldBar::Type::Gold
                                                                ? UIRollNumber::VALUE_TYPE::THOUSAND_SEPARATOR
                                                                : UIRollNumber::VALUE_TYPE::FIXED_2;
        }
        c.set(1250);
        // The number rolls towards the new amount, so the text is read after two seconds and not
        // straight away.
        RunFor(2.0f);
        EXPECT_EQ(text->text(), c.shown);
        // The amount lives in static data that outlasts the bar, and a later case or test would
        // otherwise start from 1250.
        c.set(0);
        DestroyImmediate(go);
    }
}

}  // namespace
}  // namespace uitest
