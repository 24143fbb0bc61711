/*
 * Shows a number as a row of digit images and checks the sprite in each slot after the value
 * changes. The slots are copied from one child image, as many as the maximum has digits, and a
 * value outside 0 to the maximum is clamped before it is drawn.
 */
#include "ui/widgets/UIImageNumber.h"

#include "../TestSprites.h"
#include "../UiWindowScene.h"

namespace uitest {
namespace {

class UIImageNumberTest : public UiWindowScene {
protected:
    UIImageNumber& Number(int maxNumber, bool withSlot = true) {
        BuildScope scope;
        GameObject* go = Box("level", &canvasObject->transform(), {0, 0}, {300, 80});
        // The slot template must exist before the number component is added, and leaving it out is
        // how the error path is reached.
        if (withSlot) Box("digit", &go->transform(), {0, 0}, {10, 10})->AddComponent<Image>();
        auto& n = go->AddComponent<UIImageNumber>();
        n.sprites = NumberedSprites("num_", 10);
        n.maxNumber = maxNumber;
        return n;
    }
    // Gives one entry per child in order: "-" for a hidden slot, "?" for a visible one without a
    // sprite, otherwise the sprite's name.
    static std::vector<std::string> Slots(UIImageNumber& n) {
        std::vector<std::string> out;
        for (Transform* t : n.transform().GetChildren()) {
            auto* image = t->gameObject().GetComponent<Image>();
            out.push_back(!t->gameObject().activeSelf() ? "-" : (image->sprite() ? image->sprite()->name : "?"));
        }
        return out;
    }
};

TEST_F(UIImageNumberTest, OneSlotPerDigitOfTheMaximum) {
    UIImageNumber& n = Number(99999);
    EXPECT_EQ(n.transform().childCount(), 5);
    EXPECT_EQ(Slots(n), (std::vector<std::string>{"?", "?", "?", "?", "?"})) << "0 at start leaves the layout";
    // Digits fill the slots from the left and the unused ones are hidden, so 42 takes the first
    // two of five.
    n.SetValue(42);
    EXPECT_EQ(Slots(n), (std::vector<std::string>{"num_4", "num_2", "-", "-", "-"}));
    auto* first = n.transform().GetChild(0)->gameObject().GetComponent<RectTransform>();
    EXPECT_EQ(first->sizeDelta(), Vector2(40, 60)) << "native size of the digit";
    n.SetValue(1234567);
    EXPECT_EQ(n.Value(), 99999);
    EXPECT_EQ(Slots(n), (std::vector<std::string>{"num_9", "num_9", "num_9", "num_9", "num_9"}));
    n.SetValue(-3);
    EXPECT_EQ(n.Value(), 0);
    EXPECT_EQ(Slots(n), (std::vector<std::string>{"num_0", "-", "-", "-", "-"}));
}

TEST_F(UIImageNumberTest, WithoutASlotTemplateItSwitchesItselfOff) {
    // The capture has to be in place before the component is built, because the error is logged
    // during creation.
    LogCapture log;
    UIImageNumber& n = Number(999, false);
    EXPECT_FALSE(n.enabled());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "需要放置一个模板节点作为子节点"));
    n.SetValue(12);  // nothing to draw into; nothing breaks
    EXPECT_EQ(n.transform().childCount(), 0);
}

}  // namespace
}  // namespace uitest
