/*
 * Runs a level on screen: builds tiles from the board text, turns selections into matches and
 * finishes once the board is empty. Selections and item use arrive as global events while the
 * component is enabled. A match removes both tiles, then RefreshBoard starts a coroutine that may
 * run a move command, checks for a solution and stores a pair for the next hint, which Update
 * shows after enough idle time. Coroutines and delayed calls belong to the current level, so
 * building or clearing a board stops them first.
 */
#include "play/BoardManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/flow/Wait.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/events/GlobalEvents.h"
#include "foundation/random/MyRandom.h"
#include "foundation/random/PlatformRandom.h"
#include "linkboard/BoardString.h"
#include "play/Chess.h"
#include "play/ConfigManager.h"
#include "play/GameManager.h"
#include "play/GameSave.h"
#include "play/PathDrawer.h"
#include "play/PlayWindows.h"

using engine::Vector2;
using engine::Vector3;
using LinkSystem::ChessItemType;
using LinkSystem::ILinkSlot;
using NxaEvents::GlobalEvent;
using NxaEvents::GlobalEvents;
using NxaUtils::MyRandom;
using NxaUtils::PlatformRandom;

namespace {

constexpr const char* kClearRedpacketName = "消除红包";
constexpr int kNoRedpacketBelowLevel = 5;
constexpr int kHammerFromLevel = 6;
constexpr float kHammerChance = 0.4f;

// Null for a null slot, a slot without a cell and a cell that is no Chess, so callers need a
// single test.
Chess* ChessOf(ILinkSlot* slot) { return slot ? dynamic_cast<Chess*>(slot->GetCell()) : nullptr; }

Vector3 ToEngine(NxaUtils::Vector3 v) { return {v.x, v.y, v.z}; }

// Half the side of a tile's picture, in the board's units.
float PictureHalfSize(const Chess& tile) {
    // Without a picture or its rect the result is 0, which leaves a hint path untrimmed.
    const auto* rect = tile.iconImage ? engine::RectTransform::Of(&tile.iconImage->transform()) : nullptr;
    return rect ? rect->rect().width * 0.5f : 0.0f;
}

// Moves `end` towards `next` by `inset`, never past it.
void TrimEnd(Vector2& end, Vector2 next, float inset) {
    const Vector2 d = next - end;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length <= 0.0f) return;
    // The share of the segment to cut: from (0, 0) towards (100, 0) an inset of 30 gives t = 0.3
    // and the end (30, 0); an inset of 150 is capped at 100, so t = 1 and the end lands on `next`.
    const float t = std::min(inset, length) / length;
    end = Vector2(end.x + d.x * t, end.y + d.y * t);
}

// A tile's name "<y>x<9 - x>" as numbers; names of another form sort after every tile.
std::pair<int, int> RowAndColumnKey(const std::string& name) {
    const size_t cut = name.find('x');
    // "10x7" gives {10, 7}. stoi throws on text that is no number or does not fit an int; catching
    // it here leads to the fallback key, so an odd name cannot abort the level build.
    try {
        if (cut != std::string::npos && cut > 0)
            return {std::stoi(name.substr(0, cut)), std::stoi(name.substr(cut + 1))};
    } catch (const std::exception&) {
    }
    return {-1000000, -1000000};
}

}  // namespace

void BoardManager::Awake() {
    pathDrawer = GetComponentInChildren<PathDrawer>(true);
    Instance = this;
    if (blockedMask) blockedMask->SetActive(false);
}

void BoardManager::OnEnable() {
    GlobalEvent::Addlistener(GlobalEvents::SelectBlockCell, this, &BoardManager::OnSelectCell);
    GlobalEvent::Addlistener(GlobalEvents::OnUseItem, this, &BoardManager::OnUseItem);
}

void BoardManager::OnDisable() {
    GlobalEvent::Removelistener(GlobalEvents::SelectBlockCell, this, &BoardManager::OnSelectCell);
    GlobalEvent::Removelistener(GlobalEvents::OnUseItem, this, &BoardManager::OnUseItem);
}

void BoardManager::OnDestroy() {
    // Another board may have taken Instance in its own Awake; destroying this one must not clear
    // that.
    if (Instance == this) Instance = nullptr;
}

engine::RectTransform* BoardManager::BoardRect() const { return engine::RectTransform::Of(&transform()); }

int BoardManager::SavedLevel() const { return GameSave::Data().level; }

bool BoardManager::Paused() const { return GameManager::IsGamePaused; }

float BoardManager::LevelProgress() const {
    // Share of the cells already cleared: 30 left of 40 gives 0.25. The max avoids a division by
    // zero when the board has no cells.
    return 1.0f - static_cast<float>(board.curCellCount()) / static_cast<float>(std::max(1, board.cellMaxCount()));
}

// The link must hold both ways: the tile points to a slot and that slot holds this very tile. A
// tile whose slot was emptied or given to another tile fails, as does one that is hidden or
// waiting to be destroyed.
bool BoardManager::IsOnBoard(const Chess* chess) {
    return chess && chess->linkSlot && !chess->linkSlot->IsEmpty() && chess->linkSlot->GetCell() == chess &&
           chess->gameObject().activeInHierarchy() && !chess->gameObject().IsPendingDestroy();
}

// Stops what the last level left running, detaches its tiles, resets the selection and hint state,
// then builds the new grid and a tile per walked slot. If the root, the template or the board text
// cannot be used, it returns with the board cleared and no tiles dealt.
void BoardManager::InitBoardData(const std::string& boardData, const std::string& commandList, int idPairsCount) {
    StopLevelSequences();
    if (bubbleRedpacket) bubbleRedpacket->SetActive(false);
    if (boardRoot) {
        for (engine::Transform* child : boardRoot->GetChildren()) {
            // The previous board's slots go with the next build; its tiles must not reach them.
            if (auto* old = child->gameObject().GetComponent<Chess>()) old->linkSlot = nullptr;
            engine::Destroy(&child->gameObject());
        }
    }

    const int level = SavedLevel();
    int skinId = 0;
    // Saved levels 8, 16, 24 and so on draw from the second range, other levels above 1 from the
    // first; levels 0 and 1 keep skin 0.
    if (level > 1) skinId = level % 8 == 0 ? PlatformRandom::Range(2, 6) : PlatformRandom::Range(0, 2);
    SetAllBlockSkin(false, skinId);

    matchedCount = 0;
    hasCurMatchCell = false;
    finishing_ = false;
    lastTouchCell.reset();
    lastTipsMatchableSlots.reset();

    // 0 means that the caller sets no count, so one is drawn here.
    if (idPairsCount == 0) idPairsCount = MyRandom::Range(4, 8);

    const engine::RectTransform* rect = BoardRect();
    const engine::Rect area = rect ? rect->rect() : engine::Rect{};
    Vector2 size(area.width, area.height);
    if (ringMargin > 0) {
        // H rows and the ring's half cell above and below: (H + 1) cells and the margins fit.
        const auto parsed = LinkSystem::BoardString::Parse(boardData);
        if (parsed.ok()) {
            const float rows = static_cast<float>(parsed.height());
            // With a height of 1000, a margin of 20 and 7 rows, 960 * 7 / 8 = 840 remains for the
            // rows. That is 120 a row, and the 80 left above and below hold half a ring cell (60)
            // plus the margin.
            size.y = std::max(0.0f, area.height - 2 * ringMargin) * rows / (rows + 1);
        }
    }
    const Vector2 centre(area.x + area.width / 2, area.y + area.height / 2);
    if (!boardRoot || !tileTemplate) {
        engine::Log::Error("BoardManager: no board root or tile template; the level is not built");
        board.Clear();
        return;
    }
    if (!board.Init(boardData, idPairsCount, {size.x, size.y}, {centre.x, centre.y})) {
        // Nothing to play; the old grid must not outlive its tiles.
        engine::Log::Error("BoardManager: level board \"{}\" could not be built; nothing to play", boardData);
        board.Clear();
        return;
    }
    board.SetupBoardCommand(commandList);

    const float cellSize = board.cellSize();
    board.Walk(
        [&](ILinkSlot* slot, int x, int y) {
            engine::GameObject* tile = tileTemplate.Instantiate(boardRoot);
            Chess* chess = tile ? tile->GetComponent<Chess>() : nullptr;
            if (!chess) {
                engine::Log::Error("BoardManager: the tile template made no Chess");
                if (tile) engine::Destroy(tile);
                // Leaves this callback, not InitBoardData: the slot stays without a tile and the
                // level build goes on.
                return;
            }
            if (auto* tileRect = engine::RectTransform::Of(&tile->transform()))
                tileRect->SetSizeDelta({cellSize, cellSize});
            slot->BindCell(chess);
            // Column 2 of row 10 becomes "10x7". The draw order at the end of this method is read
            // back from these names, so the format and RowAndColumnKey must change together.
            tile->SetName(std::to_string(y) + "x" + std::to_string(9 - x));
        },
        false);

    // hasCurMatchCell was cleared above, so this first refresh runs no move command.
    RefreshBoard();

    // From this level on each build lowers the countdown by one. TryShowRedpacket sets it to 2 and
    // needs 0 or less, so after a red packet the next build (1) has none and the one after it (0)
    // may. Below this level the packet counts as already shown, which blocks it.
    if (level >= kNoRedpacketBelowLevel) {
        hasShowRedpacket = false;
        RedpacketCDCount -= 1;
    } else {
        hasShowRedpacket = true;
    }

    bool skipHammer = level < kHammerFromLevel;
    // After a hammer on saved level 6, level 7 clears the flag and skips, and level 8 rolls again.
    // Replaying level 6 is not a later level, so it does not use up the skip.
    if (!skipHammer && level > _LastShowHammerLevel && _LastShowHammer) {
        // A level right after a hammer level gets none.
        _LastShowHammer = false;
        skipHammer = true;
    }
    if (!skipHammer && (MyRandom::Range(0.0f, 1.0f) < kHammerChance || level == kHammerFromLevel)) {
        AddGameItem(ChessItemType::Hammer);
        if (level == kHammerFromLevel) {
            GameManager* flow = GameManager::Instance;
            // Pausing comes before the tips open, because closing them resumes the game; a pause
            // set after that callback would stay on.
            if (flow) flow->PauseGame(false);
            // Without a tips window nothing would ever resume the level.
            const bool shown = PlayWindows::OpenTutorialTips([] {
                if (GameManager::Instance) GameManager::Instance->ResumeGame();
            });
            if (!shown && flow) flow->ResumeGame();
        }
        _LastShowHammerLevel = level;
        _LastShowHammer = true;
    }

    engine::Log::Info("Level {} dealt: {}", level + 1, board.DealText());

    // Rows nearer the bottom draw over the rows above them; by number, as text "10x9" would sort
    // between "1x9" and "2x9".
    std::vector<engine::Transform*> tiles = boardRoot->GetChildren();
    // Descending keys: "10x7" comes before "2x7", and within a row the smaller x, having the
    // larger second number, comes first.
    std::stable_sort(tiles.begin(), tiles.end(), [](const engine::Transform* a, const engine::Transform* b) {
        return RowAndColumnKey(a->gameObject().name()) > RowAndColumnKey(b->gameObject().name());
    });
    boardRoot->SetChildOrder(tiles);
}

void BoardManager::SetAllBlockSkin(bool useFlipAnimation, int skinId) {
    const int n = static_cast<int>(gameResData.atlasArr.size());
    // Wraps the id into the atlases at hand: with 4 of them, id 5 shows skin 1. Without any, the
    // id is kept as it is, since a modulo by 0 is undefined.
    curSkinIndex = n > 0 ? skinId % n : skinId;
    curSpriteAtlas = gameResData.GetSpriteAtlas(curSkinIndex);
    if (bgImage) {
        const int count = static_cast<int>(gameResData.backgrounds.size());
        bgImage->SetSprite(gameResData.GetBackGround(PlatformRandom::Range(0, count)));
    }
    // Sent last, so that a listener reading the current atlas gets the new one.
    GlobalEvent::Dispatcher<bool>(GlobalEvents::RefreshChessSkin, useFlipAnimation);
}

// A first tile becomes the selection, and a tile with another match id takes the selection over. A
// second tile with the same id tries the link; whether that succeeds or fails, the selection is
// dropped and the board refreshed.
void BoardManager::OnSelectCell(Chess* blockCell) {
    // A tile still shrinking away, or one of a board already gone, is not in play.
    if (!IsOnBoard(blockCell)) return;
    // Set again below when a link succeeds. RefreshSequence reads it, so a failed link does not
    // trigger a move command.
    hasCurMatchCell = false;
    Chess* selected = lastTouchCell.get();
    if (selected && !IsOnBoard(selected)) {
        // The selected tile left the board (a hammer took it): start afresh.
        selected = nullptr;
        lastTouchCell.reset();
    }
    if (blockCell == selected) return;
    if (!selected) {
        blockCell->SelectCell();
        lastTouchCell = blockCell;
        NxaUtils::AudioManager::Instance().Play("select");
        return;
    }
    if (selected->matchId() != blockCell->matchId()) {
        selected->UnSelectCell();
        blockCell->SelectCell();
        lastTouchCell = blockCell;
        return;
    }

    lastSelectCellPos = ToEngine(blockCell->WorldPosition());
    blockCell->UnSelectCell();
    NxaUtils::AudioManager::Instance().Play("select");
    selected->UnSelectCell();
    std::vector<NxaUtils::Vector2Int> path;
    if (board.Match(selected, blockCell, path)) {
        matchedCount += 1;
        blockCell->RemoveSelf(0);
        selected->RemoveSelf(0);
        ShowMatchPath(path, selected, blockCell);
        TryShowRedpacket();
        GlobalEvent::Dispatcher(GlobalEvents::TryBoardMatchTwo);
        ResetTipState();
        NxaUtils::AudioManager::Instance().Play("link_success");
        hasCurMatchCell = true;
    } else {
        NxaUtils::AudioManager::Instance().Play("link_fail");
        ShakeBoard();
    }
    lastTouchCell.reset();
    RefreshBoard();
}

std::vector<Vector2> BoardManager::LocalPath(const std::vector<NxaUtils::Vector2Int>& gridPath) const {
    std::vector<Vector2> points;
    points.reserve(gridPath.size());
    for (const auto& cell : gridPath) {
        // A corner may lie on the ring, for example at x = -1, so the position is asked for by
        // coordinates and not through a slot.
        const auto p = board.GetLocalPos(cell);
        points.emplace_back(p.x, p.y);
    }
    return points;
}

// Draws the link and, if one of the tiles carries an item, schedules its effect. When both carry
// one, the second tile's item and position win and a single effect runs.
void BoardManager::ShowMatchPath(const std::vector<NxaUtils::Vector2Int>& gridPath, Chess* chess1, Chess* chess2) {
    if (pathDrawer) pathDrawer->DrawPath(LocalPath(gridPath), true);
    const ChessItemType item1 = chess1->linkSlot ? chess1->linkSlot->CurItemType() : ChessItemType::None;
    const ChessItemType item2 = chess2->linkSlot ? chess2->linkSlot->CurItemType() : ChessItemType::None;
    if (item1 == ChessItemType::None && item2 == ChessItemType::None) return;
    ChessItemType item = item1;
    Vector3 origin = ToEngine(chess1->WorldPosition());
    if (item2 != ChessItemType::None) {
        item = item2;
        origin = ToEngine(chess2->WorldPosition());
    }
    // Item and position are captured by value, because the matched tiles may be gone half a second
    // later. StopLevelSequences cancels the call if the level ends before that.
    Invoke([this, item, origin] { ApplyItem(item, origin); }, 0.5f);
}

void BoardManager::ApplyItem(ChessItemType item, Vector3 origin) {
    if (item == ChessItemType::RedPacket) {
        if (GameManager::Instance) GameManager::Instance->ShowRedpacket([](bool) {}, kClearRedpacketName, false);
        return;
    }
    if (item != ChessItemType::Hammer) return;
    const auto pair = board.GetSameMatchIdSlots(false);
    if (!pair) return;
    // The flight starts at the matched tile and then visits both tiles of the pair, three points
    // in all.
    std::vector<Vector3> points{origin};
    for (ILinkSlot* slot : *pair) {
        Chess* chess = ChessOf(slot);
        if (!chess) return;
        points.push_back(ToEngine(chess->WorldPosition()));
        chess->RemoveSelf(0.5f);
    }
    if (pathDrawer) pathDrawer->DrawItem(ChessItemType::Hammer, points);
    ShowBlockMask();
    Invoke([this] { UnlockBlockMask(); }, 1.0f);
    // The full second is longer than the 0.5 handed to RemoveSelf, so the board is read again
    // after the pair has gone; the mask stays up until the same moment.
    Invoke([this] { RefreshBoard(); }, 1.0f);
}

void BoardManager::TryShowRedpacket() {
    // Needs the countdown run out, no packet yet on this board and more than half of it cleared:
    // of 40 cells, 20 left gives 0.5 and is not enough, 18 left gives 0.55 and is.
    if (RedpacketCDCount > 0 || hasShowRedpacket || LevelProgress() <= 0.5f) return;
    RedpacketCDCount = 2;
    hasShowRedpacket = true;
    if (bubbleRedpacket) {
        // The button stays hidden while the bubble grows and is switched back on when the bubble
        // goes, so the next showing starts from the same state.
        if (bubbleButton) bubbleButton->SetActive(false);
        bubbleRedpacket->SetActive(true);
        engine::Transform& bubble = bubbleRedpacket->transform();
        bubble.SetLocalScale(Vector3::zero());
        engine::GameObject* bubbleObject = bubbleRedpacket;
        engine::Handle<engine::GameObject> button(bubbleButton);
        engine::Tweens::Scale(bubble, Vector3::one(), 0.5f).OnComplete([bubbleObject, button] {
            if (engine::GameObject* b = button.get()) b->SetActive(true);
            bubbleObject->SetActive(false);
        });
    }
    if (GameManager::Instance) GameManager::Instance->ShowRedpacket([](bool) {}, kClearRedpacketName, false);
}

void BoardManager::OnUseItem(std::string itemName) {
    if (itemName == "shuffle") {
        board.ShuffleData(true);
        RefreshBoard();
    } else if (itemName == "skin") {
        // The item is paid for: it never lands on the skin already shown.
        const int n = static_cast<int>(gameResData.atlasArr.size());
        int next = _testSkinIndex;
        // With 4 atlases, skin 2 shown and next at 6, 6 % 4 is 2 again, so 7 is used: skin 3, and
        // the following use starts from 8. With a single atlas there is nothing to step to.
        if (n > 1 && next % n == curSkinIndex) next += 1;
        SetAllBlockSkin(true, next);
        _testSkinIndex = next + 1;
    }
}

void BoardManager::AddGameItem(ChessItemType itemType) {
    board.AddItemRandomOnBoard(itemType);
    RefreshBoard();
    lastTipsMatchableSlots = board.lastMatchableFirstSlots();
}

void BoardManager::RefreshBoard() {
    // Coroutines run on active objects, so a hidden board skips the refresh.
    if (!gameObject().activeInHierarchy()) return;
    StartCoroutine(RefreshSequence());
}

void BoardManager::CheckSolutionIfAny() {
    // An empty board has nothing to solve; the sequence that found it empty finishes the level.
    if (!board.IsBoardEmpty()) board.CheckSolution();
}

// Settles the board after a change: seat the tiles, finish if none are left, run a move command
// after a match, check that a solution exists, slide the tiles into place and store the next hint
// pair. Calls may overlap, as it suspends while tiles move.
engine::Task BoardManager::RefreshSequence() {
    board.Refresh(true, 0);
    const bool empty = board.IsBoardEmpty();
    // An old hint must go before tiles move, or its path would point at cells they have left.
    ResetTipState();
    if (empty) {
        FinishGame();
        GlobalEvent::Dispatcher(GlobalEvents::OnRefreshBoard);
        co_return;
    }
    // The flag is tested first: CheckMoveCommand carries out a step, so it must not be called
    // after a failed link or on a fresh board.
    if (hasCurMatchCell && board.CheckMoveCommand()) {
        board.Refresh(false, 0.5f);
        ShowBlockMask();
        // As long as the slide just started, so the check follows once the tiles have arrived. The
        // mask stays up 0.1 longer.
        co_await engine::Wait(0.5f);
        CheckSolutionIfAny();
        co_await engine::Wait(0.1f);
        UnlockBlockMask();
    }
    // A step can move tiles without reporting it (the entry run right after "wait,0" or "restart"):
    // give every slot its current cell first, or the check reads where tiles used to be.
    board.Refresh(true, 0);
    CheckSolutionIfAny();
    board.Refresh(false, 0.5f);
    // Read after the check, so that the pair belongs to the layout now on the board.
    lastTipsMatchableSlots = board.lastMatchableFirstSlots();
    GlobalEvent::Dispatcher(GlobalEvents::OnRefreshBoard);
}

void BoardManager::FinishGame() {
    if (bubbleRedpacket) bubbleRedpacket->SetActive(false);
    // Overlapping refresh sequences may each find the board empty: the level completes once.
    if (finishing_) return;
    // StopLevelSequences lowers this flag, which lets the next level finish in turn.
    finishing_ = true;
    StartCoroutine(FinishSequence());
}

// Two stages, each held while the game is paused: GameClear with its sounds and particles after 1
// second, GameComplete 1.8 after that. The pause is polled, so the sequence goes on at the next 1
// or 1.5 second step after resuming.
engine::Task BoardManager::FinishSequence() {
    co_await engine::Wait(1.0f);
    while (Paused()) co_await engine::Wait(1.0f);
    NxaUtils::AudioManager::Instance().StopBGM(true, 0.5f);
    GlobalEvent::Dispatcher(GlobalEvents::GameClear);
    NxaUtils::AudioManager::Instance().Play("firework", 0.5f);
    NxaUtils::AudioManager::Instance().Play("win");
    if (particlesRoot)
        for (auto* particles : particlesRoot->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
            particles->Play();
    co_await engine::Wait(1.8f);
    while (Paused()) co_await engine::Wait(1.5f);
    GlobalEvent::Dispatcher(GlobalEvents::GameComplete);
}

void BoardManager::Update() {
    // Paused time does not count as idle, and a hint already tried stops the count until
    // ResetTipState.
    if (Paused() || hasShowTipsPath) return;
    noCtrlTime += engine::Time::deltaTime();
    if (noCtrlTime < ConfigManager::ShowTipsPathCD) return;
    noCtrlTime = 0;
    // Set even if ShowTipsPath then finds nothing to draw, so there is one attempt per reset.
    hasShowTipsPath = true;
    ShowTipsPath();
}

void BoardManager::ShowTipsPath() {
    if (!lastTipsMatchableSlots) return;
    Chess* first = ChessOf((*lastTipsMatchableSlots)[0]);
    Chess* second = ChessOf((*lastTipsMatchableSlots)[1]);
    // The pair was stored at an earlier refresh, and either tile may have left the board since.
    if (!IsOnBoard(first) || !IsOnBoard(second)) return;
    std::vector<NxaUtils::Vector2Int> path;
    // Run again for the path itself; if the two no longer link, there is no hint.
    if (!board.Match(first, second, path)) return;
    first->SetTipsAnimation(true);
    second->SetTipsAnimation(true);
    if (!pathDrawer) return;
    // The hint stays up for long: it ends at the pictures' edges instead of covering them.
    std::vector<Vector2> points = LocalPath(path);
    // Each end is pulled towards its neighbour. On a straight path from 0 to 100 with insets of
    // 60, the start moves to 60, then the end has 40 left and stops at 60 too, so the ends meet
    // without crossing.
    if (points.size() >= 2) {
        TrimEnd(points[0], points[1], PictureHalfSize(*first));
        TrimEnd(points.back(), points[points.size() - 2], PictureHalfSize(*second));
    }
    pathDrawer->DrawTipsPath(std::move(points));
}

void BoardManager::ResetTipState() {
    GlobalEvent::Dispatcher(GlobalEvents::HideTipsState);
    noCtrlTime = 0;
    hasShowTipsPath = false;
}

void BoardManager::ShakeBoard() {
    // A shake still running is finished first, so the board returns to where it belongs.
    if (shake_) shake_.Kill(true);
    shake_ = engine::Tweens::ShakePosition(
        transform(), 0.5f, Vector3(40, 40, 40),
        engine::ShakeOptions{.vibrato = 50, .randomness = 90, .snapping = false, .fadeOut = true});
}

void BoardManager::ShowBlockMask() {
    if (blockedMask) blockedMask->SetActive(true);
}

void BoardManager::UnlockBlockMask() {
    if (blockedMask) blockedMask->SetActive(false);
}

// The mask and finishing_ must be reset along with the coroutines and delayed calls, since those
// would have lowered the mask or completed the level. A mask left up would stay, and a flag left
// set would keep the next empty board from finishing.
void BoardManager::StopLevelSequences() {
    StopAllCoroutines();
    CancelInvoke();
    UnlockBlockMask();
    finishing_ = false;
}

void BoardManager::ClearBoard() {
    // Nothing of the level may run on: a pending refresh would find the board empty and win it.
    StopLevelSequences();
    board.Clear();
    lastTouchCell.reset();
    lastTipsMatchableSlots.reset();
    if (boardRoot) {
        const engine::RectTransform* rect = BoardRect();
        const float w = rect ? rect->rect().width : 0.0f;
        const auto children = boardRoot->GetChildren();
        for (size_t i = 0; i < children.size(); ++i) {
            engine::Transform* child = children[i];
            if (auto* chess = child->gameObject().GetComponent<Chess>()) chess->linkSlot = nullptr;
            Vector3 target = child->localPosition();
            // Tiles leave to alternate sides at their own height: with a width of 900, the first
            // goes to x = 900, the second to -900. Each is destroyed when its move completes.
            target.x = i % 2 == 0 ? w : -w;
            engine::GameObject* object = &child->gameObject();
            engine::Tweens::LocalMove(*child, target, 0.8f).OnComplete([object] { engine::Destroy(object); });
        }
    }
    ResetTipState();
}
