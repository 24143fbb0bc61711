#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/HeadlessGame.h"
#include "app/templates/BoardTemplates.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"
#include "foundation/audio/AudioManager.h"
#include "play/BoardManager.h"
#include "play/Chess.h"
#include "play/GameManager.h"
#include "play/GameSave.h"
#include "play/PathDrawer.h"
#include "services/analytics/BaseAnalytics.h"
#include "support/SharedStoreSandbox.h"
#include "ui/widgets/UIFrameIndex.h"

using engine::Input;
using engine::RectTransform;
using engine::Vector2;

namespace {

// The scene as the game loads it, from the generated assets, with a one-row level table.
class GameSceneTest : public testing::Test {
protected:
    // Loads "Game" with `board` as level 0 and starts it, as the home screen's play button does.
    BoardManager& Play(const std::string& board) {
        game.emplace("id,level,pairs,command,board\r\nint,int,int,string,string\r\n0,1,8,," + board);
        game->game().StartGame();
        driver.RunFor(0.6f);  // the tiles glide to their cells
        return game->board();
    }

    std::vector<Chess*> Tiles() const {
        std::vector<Chess*> out;
        BoardManager::Instance->board.Walk(
            [&](LinkSystem::ILinkSlot* slot, int, int) {
                if (auto* chess = dynamic_cast<Chess*>(slot->GetCell())) out.push_back(chess);
            },
            false);
        return out;
    }

    // Two tiles a tap on each would match, or nulls when the board has no such pair.
    std::pair<Chess*, Chess*> MatchablePair(BoardManager& board) const {
        const std::vector<Chess*> tiles = Tiles();
        for (Chess* a : tiles)
            for (Chess* b : tiles) {
                std::vector<NxaUtils::Vector2Int> path;
                if (a != b && a->matchId() == b->matchId() && board.board.Match(a, b, path)) return {a, b};
            }
        return {nullptr, nullptr};
    }

    static Vector2 Centre(const Chess* tile) {
        const auto p = tile->WorldPosition();
        return {p.x, p.y};
    }

    void Tap(const Chess* tile) {
        Input::PressButton(Centre(tile));
        Input::ReleaseButton(Centre(tile));
        driver.RunFrames(1);
    }

    // Level starts reported to analytics, by level number.
    struct StartsAnalytics : NxaNative::Analytics::BaseAnalytics {
        explicit StartsAnalytics(std::vector<int>& heard) : starts(heard) {}
        std::vector<int>& starts;
        void LevelStart(int level) override { starts.push_back(level); }
    };
    HeadlessGame::Services Reporting() {
        HeadlessGame::Services services;
        services.analytics = std::make_unique<StartsAnalytics>(starts);
        return services;
    }

    SharedStoreSandbox store;
    std::vector<int> starts;
    std::optional<HeadlessGame> game;  // goes before the store
    engine::FixedStepDriver driver;
};

TEST_F(GameSceneTest, TheLargestBoardFitsBetweenTheHudAndTheItemBarAndEveryTileTakesItsOwnTaps) {
    BoardManager& board = Play("10x16:" + std::string(160, '1'));
    const std::vector<Chess*> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 160u);

    // The board model centres its grid half a unit off the root's origin.
    const float top = BoardTemplates::kReference.y - BoardTemplates::kTopBarHeight - BoardTemplates::kHudHeight + 1;
    const float bottom = BoardTemplates::kBottomBarHeight - 1;
    for (const Chess* tile : tiles) {
        const auto corners = dynamic_cast<const RectTransform&>(tile->transform()).GetWorldCorners();
        EXPECT_GE(corners[0].x, -1);
        EXPECT_LE(corners[2].x, BoardTemplates::kReference.x + 1);
        EXPECT_GE(corners[0].y, bottom) << tile->gameObject().name();
        EXPECT_LE(corners[2].y, top) << tile->gameObject().name();
        // The topmost thing under a tile's centre is its own face: neither a neighbour's face
        // hanging over it nor a picture on it takes the tap.
        engine::GameObject* hit = engine::UiRaycast::Topmost(Centre(tile));
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit, &tile->slotImage->gameObject()) << tile->gameObject().name() << " hit " << hit->name();
    }
    EXPECT_EQ(board.curSpriteAtlas->name(), "img1") << "level 0 plays the first skin";
    for (const Chess* tile : tiles) {
        ASSERT_NE(tile->iconImage->sprite(), nullptr);
        EXPECT_EQ(tile->iconImage->sprite()->name, std::to_string(tile->matchId()));
        ASSERT_NE(tile->slotImage->sprite(), nullptr) << "the tile face comes from the tile atlas";
    }
    EXPECT_NE(board.bgImage->sprite(), nullptr) << "a background from the skin package";
}

TEST_F(GameSceneTest, APathAroundTheBoardStaysOnScreenAndClearOfTheHudAndTheItemBar) {
    // The widest, the tallest and a small board, each with a hint path once round the ring of
    // cells just outside it; every piece drawn lies whole on screen between the HUD and the item bar.
    struct Case {
        int w, h;
    };
    const float top = BoardTemplates::kReference.y - BoardTemplates::kTopBarHeight - BoardTemplates::kHudHeight;
    const float bottom = BoardTemplates::kBottomBarHeight;
    for (const Case c : {Case{10, 10}, Case{10, 16}, Case{4, 4}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        BoardManager& board = Play(std::to_string(c.w) + "x" + std::to_string(c.h) + ":" + std::string(c.w * c.h, '1'));
        std::vector<Vector2> ring;
        for (const NxaUtils::Vector2Int cell :
             {NxaUtils::Vector2Int{-1, -1}, NxaUtils::Vector2Int{c.w, -1}, NxaUtils::Vector2Int{c.w, c.h},
              NxaUtils::Vector2Int{-1, c.h}, NxaUtils::Vector2Int{-1, -1}}) {
            const auto p = board.board.GetLocalPos(cell);
            ring.emplace_back(p.x, p.y);
        }
        board.pathDrawer->DrawTipsPath(ring);
        int pieces = 0;
        for (engine::Transform* piece : board.pathDrawer->transform().GetChildren()) {
            ++pieces;
            for (const auto& corner : dynamic_cast<const RectTransform&>(*piece).GetWorldCorners()) {
                EXPECT_GE(corner.x, -0.5f) << piece->gameObject().name();
                EXPECT_LE(corner.x, BoardTemplates::kReference.x + 0.5f) << piece->gameObject().name();
                EXPECT_GE(corner.y, bottom - 0.5f) << piece->gameObject().name();
                EXPECT_LE(corner.y, top + 0.5f) << piece->gameObject().name();
            }
        }
        EXPECT_EQ(pieces, 4 + 3) << "four lines and a dot at each inner corner";
    }
}

TEST_F(GameSceneTest, TapsOnTheTilesMatchAPairAndDrawItsPath) {
    BoardManager& board = Play("4x4:" + std::string(16, '1'));
    const std::vector<Chess*> tiles = Tiles();
    Chess* first = nullptr;
    Chess* second = nullptr;
    for (Chess* a : tiles)
        for (Chess* b : tiles) {
            std::vector<NxaUtils::Vector2Int> path;
            if (!first && a != b && a->matchId() == b->matchId() && board.board.Match(a, b, path)) {
                first = a;
                second = b;
            }
        }
    ASSERT_NE(first, nullptr);

    Tap(first);
    EXPECT_TRUE(first->selectLight->gameObject().activeSelf());
    Tap(second);
    EXPECT_TRUE(first->linkSlot->IsEmpty());
    EXPECT_TRUE(second->linkSlot->IsEmpty());
    EXPECT_EQ(board.matchedCount, 1);
    int lines = 0;
    for (engine::Transform* piece : board.pathDrawer->transform().GetChildren())
        lines += piece->gameObject().name() == "Line" && !piece->gameObject().IsPendingDestroy();
    EXPECT_GT(lines, 0);
}

TEST_F(GameSceneTest, TheBlockerSwallowsTapsAndTheHammerTileShowsTheHammerFrame) {
    BoardManager& board = Play("4x4:" + std::string(16, '1'));
    Chess* tile = Tiles().front();
    board.blockedMask->SetActive(true);
    Tap(tile);
    EXPECT_FALSE(tile->selectLight->gameObject().activeSelf());
    board.UnlockBlockMask();
    Tap(tile);
    EXPECT_TRUE(tile->selectLight->gameObject().activeSelf());

    tile->linkSlot->SetCurItemType(LinkSystem::ChessItemType::Hammer);
    tile->Refresh();
    ASSERT_TRUE(tile->iconItem->gameObject().activeSelf());
    const auto* icon = tile->iconItem->gameObject().GetComponent<engine::Image>();
    ASSERT_NE(icon->sprite(), nullptr);
    EXPECT_EQ(icon->sprite()->name, "icon_hammer");
}

TEST_F(GameSceneTest, ResetGameReloadsTheSceneHalfASecondLaterAndTheNextStartCountsAsARestart) {
    const std::string table =
        "id,level,pairs,command,board\r\nint,int,int,string,string\r\n0,1,2,,2x2:1111\r\n"
        "1,2,2,,4x2:11111111";
    game.emplace(table, Reporting());
    game->game().StartGame();
    driver.RunFor(0.6f);
    ASSERT_EQ(starts, std::vector<int>{1});
    // Progress made in memory only: a reload must not read the stored record over it.
    GameSave::Data().level = 1;
    GameManager* before = GameManager::Instance;
    Chess* tile = Tiles().front();
    engine::Handle<engine::GameObject> tileObject(&tile->gameObject());

    before->ResetGame();
    driver.RunFor(0.45f);
    EXPECT_EQ(GameManager::Instance, before);
    EXPECT_TRUE(tileObject.get()) << "nothing happens within the first half second";
    EXPECT_EQ(NxaUtils::AudioManager::Instance().curMusicName, "bgm1");
    driver.RunFor(0.2f);
    EXPECT_FALSE(tileObject.get()) << "the scene was built anew";
    ASSERT_NE(GameManager::Instance, nullptr);
    ASSERT_NE(BoardManager::Instance, nullptr);
    EXPECT_FALSE(GameManager::Instance->isTimerRun) << "the new scene waits at home";
    EXPECT_TRUE(Tiles().empty());
    EXPECT_EQ(NxaUtils::AudioManager::Instance().curMusicName, "") << "all sound stopped";
    EXPECT_EQ(GameSave::Data().level, 1);

    // The first start after the reload is a restart: level 2 is not reported yet; the next start is.
    GameManager::Instance->StartGame();
    driver.RunFor(0.6f);
    EXPECT_EQ(BoardManager::Instance->board.cellMaxCount(), 8) << "level index 1 plays its own row";
    EXPECT_EQ(starts, std::vector<int>{1});
    GameManager::Instance->StartGame();
    EXPECT_EQ(starts, (std::vector<int>{1, 2}));
}

// Two games in one process, as a test binary or a level tool plays them: the second begins where a
// new process would, whatever the first left behind. A player on level 6 is offered the red packet
// bubble once past half the board; the offer then rests for two levels, and the saved level is read
// once per run, so a carried-over pacing count or load flag takes the second run's bubble away.
TEST_F(GameSceneTest, ASecondGameInTheSameProcessStartsFromAFreshRun) {
    const std::string table =
        "id,level,pairs,command,board\r\nint,int,int,string,string\r\n0,6,8,,4x4:" + std::string(16, '1');
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        // The progress the player brings: stored as a finished level 5 would leave it.
        game.reset();
        GameSave::Data().level = 5;
        GameSave::Save();
        GameSave::Destroy();

        game.emplace(table, Reporting());
        EXPECT_FALSE(GameManager::IsGamePaused);
        ASSERT_EQ(GameSave::Data().level, 5) << "the saved level is read";
        game->game().StartGame();
        driver.RunFor(0.6f);
        BoardManager& board = game->board();
        bool offered = false;
        for (int pair = 0; pair < 8 && !offered; ++pair) {
            const auto [first, second] = MatchablePair(board);
            ASSERT_NE(first, nullptr);
            Tap(first);
            Tap(second);
            for (int frame = 0; frame < 40 && !offered; ++frame) {
                offered = board.bubbleRedpacket->activeSelf();
                driver.RunFrames(1);
            }
        }
        EXPECT_TRUE(offered) << "the bubble is offered past half the board";
        // The player leaves in the middle of a paused level.
        game->game().PauseGame(false);
        ASSERT_TRUE(GameManager::IsGamePaused);
    }
}

}  // namespace
