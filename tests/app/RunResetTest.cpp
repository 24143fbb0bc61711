// A run of the game left in the middle of a level, paused, with stand-ins in place, and then
// reset: what the next run meets is what a new process meets.
#include "app/RunReset.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/HeadlessGame.h"
#include "app/dev/scenes/GalleryScene.h"
#include "economy/data/LotteryData.h"
#include "economy/data/RedpacketConfig.h"
#include "economy/manager/RewardService.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "foundation/csv/CsvHelper.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/fsm/PausingBehaviour.h"
#include "play/BoardManager.h"
#include "play/Chess.h"
#include "play/GameManager.h"
#include "play/GameSave.h"
#include "play/PlayRunState.h"
#include "play/PlayWindows.h"
#include "services/ads/BaseRPAdManager.h"
#include "services/ads/RPAdManagerWrapper.h"
#include "services/analytics/AnalyticsWrapper.h"
#include "support/HeardReports.h"
#include "support/ScriptedSeams.h"
#include "support/SharedStoreSandbox.h"
#include "ui/UIEconomy.h"
#include "ui/UIGameFlow.h"
#include "ui/screens/HomeRunState.h"
#include "ui/screens/UIPlayWindows.h"
#include "ui/screens/UIPopPrivacyWindow.h"

namespace {

using NxaNative::Analytics::AnalyticsWrapper;
using NxaNative::RedPacket::LotteryData;
using NxaNative::RedPacket::RedpacketConfig;
using NxaNative::RedPacket::RewardService;

// A level table of three CSV rows: column names, column types, and one level. Its board is 4x4
// with all sixteen cells marked, which matches its 8 pairs, so a full deal gives 16 tiles. Both
// tests feed it in as text and need no file on disk.
constexpr const char* kFullBoard =
    "id,level,pairs,command,board\r\nint,int,int,string,string\r\n0,1,8,,4x4:1111111111111111";

// Walks the current board and gathers the tiles still on it, in the order of the walk.
// BoardManager::Instance must exist, so this can't be called between a reset and the next game.
// The pointers belong to the board and must not be kept past a reset.
std::vector<Chess*> Tiles() {
    std::vector<Chess*> out;
    BoardManager::Instance->board.Walk(
        [&](LinkSystem::ILinkSlot* slot, int, int) {
            // The cast drops slots with no cell and cells that aren't tiles. The IsEmpty check
            // also drops a slot that still holds a tile object but counts as empty.
            if (auto* chess = dynamic_cast<Chess*>(slot->GetCell()); chess && !slot->IsEmpty()) out.push_back(chess);
        },
        false);
    return out;
}

// Two tiles a tap on each would link.
std::pair<Chess*, Chess*> LinkablePair() {
    // Tries each tile against each other one on a single snapshot of the board, at most 16 x 16
    // combinations here, and returns the first that the board's own Match accepts. If none links,
    // both pointers are null, so a caller need check only one of them.
    const std::vector<Chess*> tiles = Tiles();
    for (Chess* a : tiles)
        for (Chess* b : tiles) {
            // A new path for each try, so nothing from an earlier Match carries over. The route
            // itself is not used.
            std::vector<NxaUtils::Vector2Int> path;
            // A tile has the same matchId as itself, so a != b is needed to keep it from pairing
            // with itself.
            if (a != b && a->matchId() == b->matchId() && BoardManager::Instance->board.Match(a, b, path))
                return {a, b};
        }
    return {nullptr, nullptr};
}

// Press and release are both queued at the tile's world position before the single frame runs, so
// that one frame sees the whole tap.
void Tap(engine::FixedStepDriver& driver, const Chess* tile) {
    const auto p = tile->WorldPosition();
    engine::Input::PressButton({p.x, p.y});
    engine::Input::ReleaseButton({p.x, p.y});
    driver.RunFrames(1);
}

TEST(RunResetTest, ALevelLeftHalfPlayedAndPausedIsGoneAndTheNextRunStartsFull) {
    SharedStoreSandbox store;
    engine::FixedStepDriver driver;
    // Held in an optional so that the game can be destroyed and built again while the driver and
    // the store sandbox live on across both runs.
    std::optional<HeadlessGame> game(std::in_place, kFullBoard);
    game->game().StartGame();
    driver.RunFor(0.6f);
    ASSERT_EQ(Tiles().size(), 16u);
    const auto [first, second] = LinkablePair();
    ASSERT_NE(first, nullptr);
    Tap(driver, first);
    Tap(driver, second);
    // The count is in links, not tiles: two tapped tiles make 1.
    ASSERT_EQ(game->board().matchedCount, 1) << "the pair was linked";
    UIGameFlow::PauseGame(false);
    ASSERT_TRUE(GameManager::IsGamePaused);
    UIGameFlow::Install(std::make_unique<testsupport::ScriptedGameFlow>());

    app::RunReset();
    // These checks run while the optional still holds the old game, so it is the reset that
    // cleared the instances and not the HeadlessGame destructor.
    EXPECT_EQ(BoardManager::Instance, nullptr) << "the scene went with the engine";
    EXPECT_EQ(GameManager::Instance, nullptr);
    EXPECT_FALSE(GameManager::IsGamePaused);
    EXPECT_EQ(engine::Time::time(), 0.0f);
    EXPECT_EQ(engine::Tweens::Manager().ActiveCount(), 0);
    EXPECT_EQ(NxaEvents::GlobalEvent::ListenerCount("select-block-cell"), 0);

    game.reset();
    game.emplace(kFullBoard);
    game->game().StartGame();
    driver.RunFor(0.6f);
    // A board carried over from the first run would lack the linked pair, and its count would
    // still be 1.
    EXPECT_EQ(Tiles().size(), 16u);
    EXPECT_EQ(game->board().matchedCount, 0);
    EXPECT_FALSE(GameManager::IsGamePaused);
    EXPECT_TRUE(UIGameFlow::IsTimerRun()) << "the windows reach the real game flow again";
    // Sampled before one more second of frames. A pause or a stopped clock left over from the
    // first run would keep the two values equal.
    const float left = game->game().gameTimeLeft;
    driver.RunFor(1.0f);
    EXPECT_LT(game->game().gameTimeLeft, left) << "the level clock runs";
}

// What a run leaves outside the scene, put there as the game or a test puts it, and how a fresh
// run must find it.
TEST(RunResetTest, WhatARunLeavesOutsideTheSceneIsBackToItsStart) {
    SharedStoreSandbox store;
    // One piece of state that outlives a scene: `leave` dirties it, `fresh` tells whether it is
    // back at its start, and `what` names it when the check fails. State newly added to the reset
    // can be covered by one more row.
    struct Leftover {
        const char* what;
        std::function<void()> leave;
        std::function<bool()> fresh;
    };
    const std::vector<Leftover> leftovers = {
        {"economy stand-in",
         [] {
             auto economy = std::make_unique<testsupport::ScriptedEconomy>();
             economy->redpacketCount = [] { return 77; };
             UIEconomy::Install(std::move(economy));
         },
         [] { return UIEconomy::RedpacketCount() != 77; }},
        {"game flow stand-in", [] { UIGameFlow::Install(std::make_unique<testsupport::ScriptedGameFlow>()); },
         [] { return dynamic_cast<testsupport::ScriptedGameFlow*>(&UIGameFlow::Instance()) == nullptr; }},
        {"play's windows stand-in", [] { PlayWindows::Install(std::make_unique<testsupport::ScriptedPlayWindows>()); },
         [] { return dynamic_cast<UIPlayWindows*>(&PlayWindows::Instance()) != nullptr; }},
        {"analytics stand-in", [] { AnalyticsWrapper::Install(std::make_unique<HeardReports>()); },
         [] { return dynamic_cast<HeardReports*>(&AnalyticsWrapper::Instance()) == nullptr; }},
        {"document links",
         [] {
             UIPopPrivacyWindow::SetPrivacyPolicyURL("https://elsewhere.example/p");
             UIPopPrivacyWindow::SetUserAgreementURL("https://elsewhere.example/a");
         },
         [] {
             return UIPopPrivacyWindow::URL_Privacy_Policy == RedpacketConfig::kDefaultPrivacyPolicy &&
                    UIPopPrivacyWindow::URL_User_Agreement == RedpacketConfig::kDefaultUserAgreement;
         }},
        {"lottery stages", [] { LotteryData::LotteryStageCache_Init.clear(); },
         [] { return LotteryData::LotteryStageCache_Init.size() == size_t(LotteryData::StageCount); }},
        {"state machines paused", [] { NxaUtils::PausingBehaviour::pause = true; },
         [] { return !NxaUtils::PausingBehaviour::pause; }},
        {"gallery page", [] { app::GalleryScene::startPage = 4; }, [] { return app::GalleryScene::startPage == 0; }},
        {"reward service stand-in", [] { RewardService::Install(std::make_unique<NxaNative::Ads::BaseRPAdManager>()); },
         [] { return &RewardService::Instance() == &NxaNative::Ads::RPAdManagerWrapper::Instance(); }},
        {"reward service's cash", [] { NxaNative::Ads::RPAdManagerWrapper::Instance().GetRedpacket(nullptr); },
         [] { return NxaNative::Ads::RPAdManagerWrapper::Instance().GetTotal() == 0.0f; }},
        {"real-name check", [] { HomeRunState::current.realNameChecked = true; },
         [] { return !HomeRunState::current.realNameChecked; }},
        {"level table", [] { NxaUtils::EasyCSV::CsvHelper::Create("levels", kFullBoard, true, true); },
         [] { return NxaUtils::EasyCSV::CsvHelper::Get("levels") == nullptr; }},
        {"unsaved level", [] { GameSave::Data().level = 41; }, [] { return GameSave::Data().level == 0; }},
        {"hint cool-down", [] { PlayRunState::current.showTipsPathCD = 0; },
         [] { return PlayRunState::current.showTipsPathCD == PlayRunState{}.showTipsPathCD; }},
    };
    // All the leftovers are put in place before a single reset, so one call must clear them
    // together. The rows therefore share state: the cash row, for instance, addresses the ad
    // manager wrapper directly, because an earlier row has already replaced the reward service.
    for (const Leftover& l : leftovers) l.leave();
    app::RunReset();
    // EXPECT lets the loop go on after a failure, so one run names each leftover that survived.
    for (const Leftover& l : leftovers) EXPECT_TRUE(l.fresh()) << l.what;
}

}  // namespace
