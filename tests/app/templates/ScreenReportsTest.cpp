// What the top bar and the pause window report to analytics when their buttons are tapped.
#include "ScreenScene.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/events/GlobalEvents.h"
#include "play/GameSave.h"
#include "services/analytics/AnalyticsWrapper.h"
#include "support/HeardReports.h"
#include "ui/screens/UIGamePause.h"
#include "ui/screens/UIGameSettings.h"
#include "ui/screens/UITopState.h"

namespace screentest {
namespace {

using NxaNative::Analytics::AnalyticsWrapper;

// Taps the buttons of the top bar and the pause window and checks which reports reach a recorder
// installed as the analytics receiver, and in what order. The recorded list is never cleared, so
// each check covers everything heard since SetUp. The setting button opens the settings outside a
// level and the pause window inside one, with the GameStart event marking the change.
class ScreenReportsTest : public ScreenScene {
protected:
    void SetUp() override {
        ScreenScene::SetUp();
        AnalyticsWrapper::Install(std::move(ownReports_));
    }
    void TearDown() override {
        AnalyticsWrapper::Install(nullptr);
        ScreenScene::TearDown();
    }
    // Must stay declared before reports, whose initialiser dereferences it. The move in SetUp
    // hands over ownership without relocating the object, so the reference still holds.
    std::unique_ptr<HeardReports> ownReports_ = std::make_unique<HeardReports>();
    HeardReports& reports = *ownReports_;  // heard from SetUp to TearDown, which owns it
};

TEST_F(ScreenReportsTest, PauseReplayAndTheCompensationPacketAreReportedInALevel) {
    int redpackets = 0;
    auto economy = std::make_unique<testsupport::ScriptedEconomy>();
    // Captured by reference, so assigning redpackets later changes the answer.
    economy->redpacketCount = [&] { return redpackets; };
    economy->showMoneyVideo = [](std::function<void(bool)> done) { done(false); };
    UIEconomy::Install(std::move(economy));
    auto* top = manager->OpenWindow<UITopState>();

    // Outside a level the setting button opens the settings and nothing is reported.
    TapOn(*top, "bar/setting");
    EXPECT_TRUE(reports.heard.empty());
    manager->GetWindow<UIGameSettings>()->Close();
    RunFor(0.5f);
    GameSave::Data().level = 2;
    NxaEvents::GlobalEvent::Dispatcher(NxaEvents::GlobalEvents::GameStart);
    TapOn(*top, "bar/redpacket");
    EXPECT_TRUE(reports.heard.empty()) << "no stored red packet: nothing happens";
    redpackets = 1;
    // The count changed without any event, so the bar is told to read it again.
    top->Refresh();
    TapOn(*top, "bar/redpacket");
    TapOn(*top, "bar/setting");
    EXPECT_EQ(reports.heard, (std::vector<std::string>{"Report buchanghb", "Report zanting"}));

    auto* pause = manager->GetWindow<UIGamePause>();
    pause->Init();
    RunFor(0.5f);
    TapOn(*pause, "content/replay");
    EXPECT_EQ(reports.heard.back(), "Report chongwan");
    EXPECT_EQ(reports.heard.size(), 3u);
}

}  // namespace
}  // namespace screentest
