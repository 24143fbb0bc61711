/*
 * Plays whole boards through BoardManager in a simulated PlayWorld and checks what a player would
 * notice: tiles, sounds, events, coins, path pieces and their timing. A board text such as
 * "3x2:110111" gives the width, the height and one digit per cell, where 1 asks for a tile. A test
 * deals a board, picks tiles by match id, taps them, lets game time pass and looks on both sides
 * of a deadline. World and board carry state from step to step within a test, so running totals
 * are read just before the step under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/events/GlobalEvents.h"
#include "play/BoardManager.h"
#include "play/Chess.h"
#include "play/GameManager.h"
#include "play/GameSave.h"
#include "play/PathDrawer.h"
#include "play/PlayWorld.h"
#include "ui/widgets/UIFrameIndex.h"

using playtest::PlayWorld;

namespace {

// One '1' per cell, so Full(3, 16) is "3x16:" followed by 48 ones.
std::string Full(int w, int h) { return std::to_string(w) + "x" + std::to_string(h) + ":" + std::string(w * h, '1'); }

bool Selected(const Chess* c) { return c->selectLight->gameObject().activeSelf(); }

// Returns the first tile with a different match id, or null when the whole list shows one picture,
// which callers must rule out before tapping it.
Chess* OtherPicture(const std::vector<Chess*>& tiles, const Chess* than) {
    for (Chess* t : tiles)
        if (t->matchId() != than->matchId()) return t;
    return nullptr;
}

// The item is read from the slot under the tile, not from the tile itself; null means no tile on
// the board carries it.
Chess* TileWithItem(PlayWorld& w, LinkSystem::ChessItemType item) {
    for (Chess* t : w.Tiles())
        if (t->linkSlot->CurItemType() == item) return t;
    return nullptr;
}

// Finds an equal tile without asking whether the two can link. That is enough on the one-column
// boards used with it: a path may step out to the ring beside the column, run along it and step
// back in, which takes two turns and crosses no tile.
Chess* PartnerOf(PlayWorld& w, const Chess* tile) {
    for (Chess* t : w.Tiles())
        if (t != tile && t->matchId() == tile->matchId()) return t;
    return nullptr;
}

class BoardPlayTest : public testing::Test {
protected:
    // The pairs argument is handed on as it is and does not set the number of tiles: Full(6, 6)
    // with the default 4 still deals 36. On return 0.6 s of game time have passed, which tests
    // with a deadline counted from the deal must add in.
    void Start(const std::string& boardData, const std::string& command = "", int pairs = 4) {
        board.InitBoardData(boardData, command, pairs);
        w.Seconds(0.6f);  // the tiles glide in from the board's centre
    }

    // Must stay declared before the board, whose initializer calls MakeBoard on it; members are
    // initialized in declaration order.
    PlayWorld w;
    BoardManager& board = w.MakeBoard();
};

TEST_F(BoardPlayTest, TilesAreDealtOnePerCellAndGlideToTheirCells) {
    board.InitBoardData("3x2:110111", "", 2);
    const auto tiles = w.Tiles();
    ASSERT_EQ(tiles.size(), 4u);  // five cells, the odd one left empty
    // No time has passed since the deal, so every tile still sits at the centre; this has to be
    // checked before the clock moves.
    for (Chess* t : tiles) EXPECT_EQ(t->transform().localPosition(), engine::Vector3::zero());
    w.Seconds(0.6f);
    for (Chess* t : tiles) {
        const auto cell = board.board.GetLocalPos(t->GridPosition());
        EXPECT_FLOAT_EQ(t->transform().localPosition().x, cell.x);
        EXPECT_FLOAT_EQ(t->transform().localPosition().y, cell.y);
        // Names are row, 'x', then 9 minus the column: the tile at x 2, y 1 is "1x7".
        EXPECT_EQ(t->gameObject().name(),
                  std::to_string(t->GridPosition().y) + "x" + std::to_string(9 - t->GridPosition().x));
        EXPECT_EQ(t->iconImage->sprite()->name, std::to_string(t->matchId()));
    }
    // Rows nearer the bottom are drawn last.
    const auto children = board.boardRoot->GetChildren();
    // Comparing names as text matches the row order here only because both rows have a single
    // digit; the sixteen-row test below covers the other case.
    EXPECT_TRUE(std::is_sorted(children.begin(), children.end(),
                               [](auto* a, auto* b) { return a->gameObject().name() > b->gameObject().name(); }));
}

TEST_F(BoardPlayTest, RowsOfASixteenRowBoardDrawBottomOverTopByTheirNumbers) {
    Start(Full(3, 16), "", 8);
    const auto children = board.boardRoot->GetChildren();
    ASSERT_EQ(children.size(), 48u);
    // Drawn first to last: top row (y 15) down to the bottom row (y 0), left to right in a row.
    int i = 0;
    // The expected order is built from numbers because text order would fail: "9x9" compares
    // greater than "15x9", which would draw row 9 before row 15.
    for (int y = 15; y >= 0; --y) {
        for (int x = 0; x < 3; ++x, ++i) {
            EXPECT_EQ(children[i]->gameObject().name(), std::to_string(y) + "x" + std::to_string(9 - x)) << i;
        }
    }
}

TEST_F(BoardPlayTest, SelectionStaysOnSecondTapAndMovesSilentlyToAnotherPicture) {
    Start(Full(6, 6));
    const auto tiles = w.Tiles();
    Chess* a = tiles.front();
    Chess* other = OtherPicture(tiles, a);
    ASSERT_NE(other, nullptr);

    w.Tap(a);
    EXPECT_TRUE(Selected(a));
    EXPECT_EQ(w.Sounds(), std::vector<std::string>{"select"});
    w.Tap(a);
    EXPECT_TRUE(Selected(a));
    EXPECT_EQ(w.Sounds().size(), 1u);
    // A different picture takes over the selection without being tried as a match, hence no second
    // "select", no "link_fail" and no match event.
    w.Tap(other);
    EXPECT_FALSE(Selected(a));
    EXPECT_TRUE(Selected(other));
    EXPECT_EQ(board.lastTouchCell.get(), other);
    EXPECT_EQ(w.Sounds().size(), 1u);
    EXPECT_EQ(w.EventCount("try-match-chess"), 0);
}

TEST_F(BoardPlayTest, EqualPairThatCannotLinkFailsWithShakeAndStays) {
    Start(Full(6, 6));
    // Pair(false) asks for two equal tiles that cannot link, so the failure comes from the path
    // and not from the pictures.
    auto [a, b] = w.Pair(false);
    ASSERT_NE(a, nullptr) << "a full 6x6 board has equal tiles walled in";
    const engine::Vector3 home = board.transform().localPosition();

    w.Tap(a);
    w.Tap(b);
    // Unlike a tap on another picture, the second tap on an equal one does sound "select", and the
    // result of the link follows it.
    EXPECT_EQ(w.Sounds(), (std::vector<std::string>{"select", "select", "link_fail"}));
    EXPECT_TRUE(BoardManager::IsOnBoard(a));
    EXPECT_TRUE(BoardManager::IsOnBoard(b));
    EXPECT_FALSE(Selected(a));
    EXPECT_FALSE(Selected(b));
    EXPECT_EQ(board.lastTouchCell.get(), nullptr);
    EXPECT_EQ(w.Tiles().size(), 36u);
    // Sampled in mid-shake; by 0.6 s the board must be back exactly where it started, so repeated
    // failures cannot make it drift.
    w.Seconds(0.1f);
    EXPECT_NE(board.transform().localPosition(), home) << "the board shakes";
    w.Seconds(0.5f);
    EXPECT_EQ(board.transform().localPosition(), home);
    EXPECT_EQ(w.EventCount("try-match-chess"), 0);
}

TEST_F(BoardPlayTest, LinkedPairVanishesAlongADrawnPathThatRaisesCoins) {
    Start(Full(6, 6));
    auto [a, b] = w.Pair(true);
    ASSERT_NE(a, nullptr);
    std::vector<NxaUtils::Vector2Int> path;
    // The path has to be taken before the taps, because the match removes both tiles from the
    // board and the expected counts below come from it.
    ASSERT_TRUE(board.board.Match(a, b, path));
    const int points = static_cast<int>(path.size());

    w.Tap(a);
    w.Tap(b);
    EXPECT_EQ(w.Sounds(), (std::vector<std::string>{"select", "select", "link_success"}));
    EXPECT_FALSE(BoardManager::IsOnBoard(a));
    EXPECT_FALSE(BoardManager::IsOnBoard(b));
    EXPECT_EQ(w.Tiles().size(), 34u);
    EXPECT_EQ(board.matchedCount, 1);
    EXPECT_EQ(w.EventCount("try-match-chess"), 1);
    // A path of 4 points has 3 segments and 2 corners, so 5 pieces; a straight one of 2 points has
    // 1 line and no dot.
    EXPECT_EQ(w.PathPieces(), (points - 1) + (points - 2)) << "a line per segment, a dot per corner";
    ASSERT_EQ(static_cast<int>(w.coins.size()), points);
    // The second value of a coin grows by 0.1 per path point, so a path of 3 points expects 0, 0.1
    // and 0.2 in path order.
    for (int i = 0; i < points; ++i) EXPECT_FLOAT_EQ(w.coins[i].second, 0.1f * i);
    const auto start = board.board.GetLocalPos(path.front());
    EXPECT_NEAR(w.coins.front().first.x, PlayWorld::kBoardX + start.x, 1e-3);

    w.Seconds(0.6f);
    // The tile pointer is still valid here because a matched tile is deactivated rather than
    // destroyed.
    EXPECT_FALSE(a->gameObject().activeSelf()) << "shrunk away and switched off, but kept";
    EXPECT_EQ(w.PathPieces(), 0) << "match pieces fade out by themselves";
    EXPECT_EQ(board.board.curCellCount(), 34);
}

TEST_F(BoardPlayTest, TapOnATileStillShrinkingAwayIsIgnored) {
    Start(Full(6, 6));
    auto [a, b] = w.Pair(true);
    ASSERT_NE(a, nullptr);
    w.Tap(a);
    w.Tap(b);
    const size_t sounds = w.Sounds().size();
    // The tile has left the board logically but its object is still active and could take a tap,
    // which is the window this test needs.
    ASSERT_TRUE(a->gameObject().activeInHierarchy());
    w.Tap(a);
    EXPECT_EQ(w.Sounds().size(), sounds);
    EXPECT_EQ(board.lastTouchCell.get(), nullptr);
}

TEST_F(BoardPlayTest, HintAppearsAfterFiveIdleSecondsOnceUntilTheNextMatch) {
    Start(Full(6, 6));         // the refresh at set-up reset the hint clock 0.6 s ago
    w.Tap(w.Tiles().front());  // selecting does not reset it
    // 0.6 + 4.3 = 4.9 s is just short of the five idle seconds, and the next 0.2 s step brings it
    // to 5.1 s.
    w.Seconds(4.3f);
    EXPECT_EQ(w.PathPieces(), 0);
    w.Seconds(0.2f);
    const int hintPieces = w.PathPieces();
    EXPECT_GT(hintPieces, 0);
    ASSERT_TRUE(board.lastTipsMatchableSlots.has_value());
    auto* hinted = dynamic_cast<Chess*>((*board.lastTipsMatchableSlots)[0]->GetCell());
    auto* partner = dynamic_cast<Chess*>((*board.lastTipsMatchableSlots)[1]->GetCell());
    // No hint line reaches into either hinted picture (88% of the cell, centred on it).
    const float half = board.board.cellSize() * 0.44f;
    for (engine::Transform* piece : board.pathDrawer->transform().GetChildren()) {
        if (piece->gameObject().name() != "Line" || piece->gameObject().IsPendingDestroy()) continue;
        const auto* rect = engine::RectTransform::Of(piece);
        // A line piece starts at its local position and runs sizeDelta().x along its z rotation,
        // so the angle is turned into radians to walk along it.
        const float a = piece->localEulerAngles().z * std::numbers::pi_v<float> / 180.0f;
        const engine::Vector3 start = piece->localPosition();
        for (const Chess* tile : {hinted, partner}) {
            const auto c = board.board.GetLocalPos(tile->GridPosition());
            // Points are sampled every 5% of the length, since a line could cut across a picture
            // while both of its ends lie outside.
            for (float s = 0; s <= 1.0f; s += 0.05f) {
                const float x = start.x + std::cos(a) * rect->sizeDelta().x * s;
                const float y = start.y + std::sin(a) * rect->sizeDelta().x * s;
                // A point is inside only when both axes are within the half size; the 0.5 margin
                // lets a line end right at the picture's edge.
                EXPECT_FALSE(std::abs(x - c.x) < half - 0.5f && std::abs(y - c.y) < half - 0.5f)
                    << "a hint line covers the picture of " << tile->gameObject().name();
            }
        }
    }
    w.Seconds(0.5f);
    EXPECT_LT(hinted->root->localScale().x, 1.0f) << "the hinted tile pulses";

    // Twice the idle limit goes by, so a hint that was drawn again and again would change the
    // piece count.
    w.Seconds(10);
    EXPECT_EQ(w.PathPieces(), hintPieces) << "shown once, not redrawn";

    auto [a, b] = w.Pair(true);
    w.Tap(a);
    w.Tap(b);
    w.Seconds(0.6f);
    EXPECT_EQ(w.PathPieces(), 0) << "the match hides the hint, its own path fades";
    EXPECT_EQ(hinted->root->localScale(), engine::Vector3::one());
    // The match restarted the idle clock: 0.6 + 3.8 = 4.4 s shows nothing yet, and one more second
    // passes the limit at 5.4 s.
    w.Seconds(3.8f);
    EXPECT_EQ(w.PathPieces(), 0);
    w.Seconds(1.0f);
    EXPECT_GT(w.PathPieces(), 0);
}

TEST_F(BoardPlayTest, ClearedBoardRaisesClearThenCompleteOnceAndWaitsWhilePaused) {
    Start("1x2:11", "", 1);
    const auto tiles = w.Tiles();
    ASSERT_EQ(tiles.size(), 2u);
    NxaUtils::AudioManager::Instance().PlayBGM("bgm1");
    w.Tap(tiles[0]);
    w.Tap(tiles[1]);
    const float matchedAt = engine::Time::time();
    // Both sequences see an empty board, yet the clear and complete events below must each be
    // raised a single time.
    board.RefreshBoard();  // a second sequence finding the same empty board
    // The clear is due one second after the match, so 0.9 s must still be silent and 1.1 s must
    // have it.
    w.Seconds(0.9f);
    EXPECT_EQ(w.EventCount("game-clear"), 0);
    w.Seconds(0.2f);
    ASSERT_EQ(w.EventCount("game-clear"), 1);
    EXPECT_NEAR(w.EventTimes("game-clear")[0] - matchedAt, 1.0f, 0.05f);
    EXPECT_FLOAT_EQ(w.Volume("firework"), 0.5f);
    EXPECT_FLOAT_EQ(w.Volume("win"), 1.0f);
    EXPECT_EQ(w.ParticlesPlaying(), 2);
    EXPECT_EQ(PlayWorld::Music(), "bgm1") << "the music fades out first";
    w.Seconds(0.6f);
    EXPECT_EQ(PlayWorld::Music(), "");
    // This reaches 1.1 + 0.6 + 1.4 = 3.1 s after the match; completion is due at about 1.0 + 1.8 =
    // 2.8 s.
    w.Seconds(1.4f);
    ASSERT_EQ(w.EventCount("game-complete"), 1);
    EXPECT_NEAR(w.EventTimes("game-complete")[0] - w.EventTimes("game-clear")[0], 1.8f, 0.05f);
    w.Seconds(5);
    EXPECT_EQ(w.EventCount("game-clear"), 1);
    EXPECT_EQ(w.EventCount("game-complete"), 1);
}

TEST_F(BoardPlayTest, FinishWaitsForThePauseToEnd) {
    Start("1x2:11", "", 1);
    const auto tiles = w.Tiles();
    w.Tap(tiles[0]);
    w.Tap(tiles[1]);
    // The flag is static and outlives the fixture, so the test must leave it false when it ends.
    GameManager::IsGamePaused = true;
    // Six seconds is far beyond both waits of the finish, so a sequence that ignored the pause
    // would have raised its event by now.
    w.Seconds(6);
    EXPECT_EQ(w.EventCount("game-clear"), 0);
    GameManager::IsGamePaused = false;
    w.Seconds(1.05f);
    ASSERT_EQ(w.EventCount("game-clear"), 1);
    GameManager::IsGamePaused = true;
    w.Seconds(6);
    EXPECT_EQ(w.EventCount("game-complete"), 0);
    GameManager::IsGamePaused = false;
    w.Seconds(1.6f);
    EXPECT_EQ(w.EventCount("game-complete"), 1);
}

TEST_F(BoardPlayTest, ScriptStepAfterAMatchGlidesTilesBehindTheBlocker) {
    Start("1x6:111111", "down", 3);
    // A pair below the top leaves a gap for the tiles above to slide into.
    Chess* a = nullptr;
    Chess* b = nullptr;
    for (Chess* t : w.Tiles()) {
        Chess* p = PartnerOf(w, t);
        // Only the pair in the two top cells, y 4 and 5, leaves nothing to slide. Three pairs fill
        // the column and at most one can lie there, so the loop finds another. With tiles at y 5
        // and 2 removed, those at 3 and 4 move down.
        if (t->GridPosition().y < 4 || p->GridPosition().y < 4) {
            a = t;
            b = p;
            break;
        }
    }
    ASSERT_NE(a, nullptr);
    w.Tap(a);
    w.Tap(b);
    EXPECT_TRUE(w.blocker().activeSelf());
    const size_t sounds = w.Sounds().size();
    w.Tap(w.Tiles().front());
    EXPECT_EQ(w.Sounds().size(), sounds) << "taps are swallowed while the board moves";

    // The glide has ended here but the blocker is only checked 0.1 s later, so tiles must be
    // exactly on their cells before input returns.
    w.Seconds(0.52f);
    const auto tiles = w.Tiles();
    ASSERT_EQ(tiles.size(), 4u);
    for (Chess* t : tiles) {
        // Four tiles packed downwards in one column occupy y 0 to 3.
        EXPECT_LT(t->GridPosition().y, 4) << "slid down";
        EXPECT_FLOAT_EQ(t->transform().localPosition().y, board.board.GetLocalPos(t->GridPosition()).y);
    }
    w.Seconds(0.1f);
    EXPECT_FALSE(w.blocker().activeSelf());
    // The same kind of tap that was swallowed above now sounds, which proves that input really
    // came back.
    w.Tap(tiles.front());
    EXPECT_EQ(w.Sounds().size(), sounds + 1);
}

TEST_F(BoardPlayTest, ShuffleKeepsTheLayoutAndSkinSwapsPictures) {
    Start(Full(4, 4), "", 8);
    std::map<std::pair<int, int>, int> before;
    std::multiset<int> ids;
    for (Chess* t : w.Tiles()) {
        before[{t->GridPosition().x, t->GridPosition().y}] = t->matchId();
        ids.insert(t->matchId());
    }
    const int refreshes = w.EventCount("on-refresh-board");
    NxaEvents::GlobalEvent::Dispatcher(NxaEvents::GlobalEvents::OnUseItem, std::string("shuffle"));
    w.Seconds(0.6f);
    std::map<std::pair<int, int>, int> after;
    std::multiset<int> idsAfter;
    for (Chess* t : w.Tiles()) {
        after[{t->GridPosition().x, t->GridPosition().y}] = t->matchId();
        idsAfter.insert(t->matchId());
        EXPECT_EQ(t->iconImage->sprite()->name, std::to_string(t->matchId()));
    }
    // Only the set of ids and the occupied cells are compared. A shuffle may put an id back on its
    // old cell, so the test does not demand that each tile changed.
    EXPECT_EQ(idsAfter, ids);
    EXPECT_EQ(after.size(), before.size());
    for (const auto& [cell, id] : before) EXPECT_TRUE(after.contains(cell));
    EXPECT_GT(w.EventCount("on-refresh-board"), refreshes);

    // Every skin item shows another skin, and each tile takes it as its flip turns edge-on.
    Chess* tile = w.Tiles().front();
    for (int press = 0; press < 3; ++press) {
        const std::string shown = board.curSpriteAtlas->name();
        const auto* picture = tile->iconImage->sprite().get();
        NxaEvents::GlobalEvent::Dispatcher(NxaEvents::GlobalEvents::OnUseItem, std::string("skin"));
        EXPECT_NE(board.curSpriteAtlas->name(), shown) << press;
        // The picture changes in the middle of the flip: at 0.1 s the old sprite must remain, and
        // at 0.35 s the new one is shown at full scale.
        w.Seconds(0.1f);
        EXPECT_EQ(tile->iconImage->sprite().get(), picture) << "still the old face before it is edge-on";
        w.Seconds(0.25f);
        EXPECT_EQ(tile->iconImage->transform().localScale(), engine::Vector3::one());
        EXPECT_EQ(tile->iconImage->sprite(), board.curSpriteAtlas->GetSprite(std::to_string(tile->matchId())));
        EXPECT_NE(tile->iconImage->sprite().get(), picture) << press;
    }
    w.Seconds(0.15f);
    const std::string last = board.curSpriteAtlas->name();
    // An item name that is no skin item must leave the atlas alone.
    NxaEvents::GlobalEvent::Dispatcher(NxaEvents::GlobalEvents::OnUseItem, std::string("sparkle"));
    EXPECT_EQ(board.curSpriteAtlas->name(), last);

    board.SetAllBlockSkin(false, 3);
    // Refreshing directly applies the chosen skin to this tile at once, without waiting for a
    // flip.
    tile->Refresh();
    EXPECT_EQ(tile->slotImage->color().a, 0.0f) << "img17 draws tiles without a face";
    EXPECT_EQ(tile->iconImage->sprite(), board.curSpriteAtlas->GetSprite(std::to_string(tile->matchId())));
}

TEST_F(BoardPlayTest, HammerMatchTakesAFurtherPairAndRefreshesASecondLater) {
    Start("1x8:11111111", "", 2);
    board.AddGameItem(LinkSystem::ChessItemType::Hammer);
    // The item is looked up one frame after it was added, once the tile has had a chance to show
    // its icon.
    w.Frames(1);
    Chess* hammer = TileWithItem(w, LinkSystem::ChessItemType::Hammer);
    ASSERT_NE(hammer, nullptr);
    EXPECT_TRUE(hammer->iconItem->gameObject().activeSelf());
    EXPECT_EQ(hammer->iconItem->index(), 1);

    w.Tap(hammer);
    w.Tap(PartnerOf(w, hammer));
    ASSERT_EQ(w.Tiles().size(), 6u);
    const int refreshes = w.EventCount("on-refresh-board");
    // The hammer strikes about 0.5 s after the match: 0.45 s still has 6 tiles and 0.55 s has 4.
    w.Seconds(0.45f);
    EXPECT_EQ(w.Tiles().size(), 6u);
    w.Seconds(0.1f);
    EXPECT_EQ(w.Tiles().size(), 4u) << "the hammer took a pair of equal tiles";
    EXPECT_TRUE(w.blocker().activeSelf());
    std::vector<engine::GameObject*> hammers;
    for (auto* t : board.pathDrawer->transform().GetChildren())
        if (t->gameObject().name() == "Hammer") hammers.push_back(&t->gameObject());
    ASSERT_EQ(hammers.size(), 2u);
    // Counted after the strike so that the coins of the tapped pair's own path are left out of the
    // two expected ones.
    const size_t coins = w.coins.size();
    // 0.55 + 0.85 = 1.4 s is just before the refresh, due one second after the strike; the last
    // 0.15 s takes the clock to 1.55 s.
    w.Seconds(0.85f);
    EXPECT_EQ(w.coins.size(), coins + 2) << "a coin at each hammered tile";
    for (engine::GameObject* h : hammers) {
        EXPECT_EQ(h->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().name, "hammer");
        EXPECT_TRUE(h->GetComponentInChildren<engine::ParticleSystem>()->isPlaying()) << "the blow's burst";
    }
    EXPECT_EQ(w.EventCount("on-refresh-board"), refreshes);
    w.Seconds(0.15f);
    EXPECT_FALSE(w.blocker().activeSelf());
    EXPECT_EQ(w.EventCount("on-refresh-board"), refreshes + 1);
}

TEST_F(BoardPlayTest, ClearingTheBoardStopsWhatTheLevelLeftPending) {
    Start("1x8:11111111", "", 2);
    board.AddGameItem(LinkSystem::ChessItemType::Hammer);
    w.Frames(1);
    Chess* hammer = TileWithItem(w, LinkSystem::ChessItemType::Hammer);
    w.Tap(hammer);
    w.Tap(PartnerOf(w, hammer));
    w.Seconds(0.6f);  // the hammer struck; its refresh is due in a second
    board.ClearBoard();
    EXPECT_FALSE(w.blocker().activeSelf());
    // The pending refresh would have come due within this second. The board is now empty, so
    // letting it run could be taken for a win.
    w.Seconds(1.0f);
    EXPECT_EQ(board.boardRoot->childCount(), 0) << "the tiles flew out and were destroyed";
    w.Seconds(5);
    EXPECT_EQ(w.EventCount("game-clear"), 0);
    EXPECT_EQ(w.EventCount("game-complete"), 0);
}

TEST_F(BoardPlayTest, UnreadableBoardBuildsNothingAndNeverCompletes) {
    Start(Full(2, 2), "", 2);
    // The capture has to exist before the failing call in order to hold its message.
    engine::LogCapture log;
    // The size has no 'x' between width and height. The four tiles of the earlier board must go as
    // well, not just the new ones fail to appear.
    board.InitBoardData("22:1111", "", 2);
    w.Seconds(0.1f);
    EXPECT_TRUE(log.ContainsPart("could not be built"));
    EXPECT_TRUE(w.Tiles().empty());
    EXPECT_EQ(board.boardRoot->childCount(), 0);
    // Longer than the waits for clear and complete together, so a board that was never built is
    // shown not to count as one that was cleared.
    w.Seconds(6);
    EXPECT_EQ(w.EventCount("game-clear"), 0);
    EXPECT_EQ(w.EventCount("game-complete"), 0);
}

}  // namespace

// A step that moves tiles without reporting it (the entry after "wait,0") must not leave the
// solution check reading the old cells: the hint pair has to link where the tiles are now.
TEST_F(BoardPlayTest, HintAfterAnUnreportedScriptMoveLinksOnTheMovedBoard) {
    // Rounds reuse one board object, so each deal also follows whatever the previous round left in
    // it, including its position in the script.
    for (int round = 0; round < 30; ++round) {
        Start("4x5:11111111111111111111", "wait,0;down;wait,0;left;restart", 5);
        for (int match = 0; match < 4 && !w.Tiles().empty(); ++match) {
            // The pair is already kept after each refresh, long before five idle seconds would
            // draw it, so the test can read it straight away.
            ASSERT_TRUE(board.lastTipsMatchableSlots.has_value()) << "round " << round;
            auto* first = (*board.lastTipsMatchableSlots)[0]->GetCell();
            auto* second = (*board.lastTipsMatchableSlots)[1]->GetCell();
            std::vector<NxaUtils::Vector2Int> path;
            // Match works on the cells the tiles occupy now, so a pair chosen from positions
            // before the silent move would fail here.
            ASSERT_TRUE(board.board.Match(first, second, path)) << "round " << round << " match " << match;
            w.Tap(static_cast<Chess*>(first));
            w.Tap(static_cast<Chess*>(second));
            // Leaves time for the match, the script step and the tile glide to finish before the
            // next hint pair is read.
            w.Seconds(1.2f);
        }
    }
}
