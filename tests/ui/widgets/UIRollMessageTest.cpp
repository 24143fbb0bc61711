/*
 * Follows one notice of the rolling ticker from the initial wait to the wait for the next, then
 * samples the notice generator on its own. The first test needs a scene and steps through time,
 * reading the pill's alpha and the line's position; the second calls a static function and needs
 * neither.
 */
#include "ui/widgets/UIRollMessage.h"

#include <regex>

#include "../UiWindowScene.h"
#include "foundation/random/PlatformRandom.h"

namespace uitest {
namespace {

class UIRollMessageTest : public UiWindowScene {};

TEST_F(UIRollMessageTest, ANoticeSlidesInAsThePillAppearsAndThePillGoesWithIt) {
    // A fixed seed makes the random notice and waiting time the same on each run.
    NxaUtils::PlatformRandom::SetSeed(7);
    UIRollMessage* ticker = nullptr;
    Text* line = nullptr;
    {
        BuildScope scope;
        GameObject* go = Box("ticker", &canvasObject->transform(), {0, 400}, {417, 40});
        ticker = &go->AddComponent<UIRollMessage>();
        line = &Box("line", &go->transform(), {0, 0}, {600, 40})->AddComponent<Text>();
        ticker->scrollText = line;
    }
    auto alpha = [&] { return ticker->GetComponent<CanvasGroup>()->alpha(); };
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    RunFor(2.9f);
    EXPECT_FLOAT_EQ(alpha(), 0.0f) << "no notice, no pill";
    EXPECT_TRUE(line->text().empty());
    RunFor(0.2f);
    EXPECT_GT(alpha(), 0.0f);
    EXPECT_TRUE(std::regex_match(line->text(), std::regex("ID[0-9]{4}\\*{4}用户成功提现(100|200)元"))) << line->text();
    EXPECT_GT(line->transform().localPosition().x, 300.0f) << "coming in from the right as the pill appears";
    RunFor(2.0f);
    EXPECT_NEAR(line->transform().localPosition().x, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    // About 6.9 s in: the line began to move at about 3 s, so it is still just inside its 4 s.
    RunFor(1.8f);
    EXPECT_NEAR(line->transform().localPosition().x, 0.0f, 1.0f) << "held until 4 s after it started moving";
    RunFor(2.2f);
    EXPECT_NEAR(line->transform().localPosition().x, -417.0f, 1.0f);
    EXPECT_FLOAT_EQ(alpha(), 0.0f) << "the pill went with the notice";
    EXPECT_TRUE(ticker->timer.IsRunning()) << "the next notice waits 3 to 10 s";
    EXPECT_GE(ticker->timer.duration, 3.0f);
    EXPECT_LT(ticker->timer.duration, 10.0f);
}

TEST(UIRollMessageNotice, AmountsFollowTheirWeights) {
    NxaUtils::PlatformRandom::SetSeed(11);
    int twoHundred = 0;
    const int n = 2000;
    for (int i = 0; i < n; ++i) {
        const std::string s = UIRollMessage::MakeNotice();
        // Skips the two letters "ID"; stoi throws if no digit follows.
        const int id = std::stoi(s.substr(2, 4));
        ASSERT_GE(id, 1000);
        ASSERT_LE(id, 9998);
        if (s.find("提现200元") != std::string::npos) ++twoHundred;
    }
    // With 2000 draws the standard deviation is about 0.009, so 0.03 leaves more than three of
    // them.
    EXPECT_NEAR(static_cast<double>(twoHundred) / n, 0.2, 0.03);
}

}  // namespace
}  // namespace uitest
