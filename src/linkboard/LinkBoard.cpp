/*
 * Turns a board text into a grid of slots, deals match ids in pairs, and keeps looking for a
 * linkable pair, reshuffling until one turns up or the attempts run out. Link queries read an
 * occupancy grid derived from slotList_, so code that rearranges slotList_ has to set
 * occupancyDirty_ for the next query to rebuild it. The solution search takes positions from the
 * slots themselves and occupancy from the grid, which means both must agree: Build and ShuffleData
 * record positions as they place slots, while a script step needs a Refresh afterwards. Random
 * draws happen in a fixed order, so reordering them changes the deal a seed produces.
 */
#include "linkboard/LinkBoard.h"

#include <algorithm>
#include <string_view>

#include "foundation/log/CoreLog.h"
#include "foundation/random/MyRandom.h"
#include "linkboard/BoardString.h"
#include "linkboard/ILinkChess.h"
#include "linkboard/LinkSearch.h"
#include "linkboard/LinkSlot.h"

namespace LinkSystem {

using NxaUtils::CoreLog;

namespace {

// Candidates chained by match id in walk order, so the solution search visits only equal ids: on a
// board where few ids repeat, the all-pairs scan of ids dominated every reshuffle attempt. Shared
// scratch, main thread only, like the board's other scratch lists.
constexpr int kChainedIds = 256;
// Index of the first candidate with each id, or -1 when no candidate has it.
std::vector<int> firstSameId(kChainedIds);
// For each candidate, the index of the next one with the same id, or -1 at the end of the chain.
std::vector<int> nextSameId;
// Not reset between runs: an entry is read only after firstSameId shows that this run has already
// written it.
std::vector<int> lastSameId(kChainedIds);

// False (and the caller scans all pairs) when an id lies outside 0..kChainedIds - 1.
template <class Candidates>
bool ChainSameIds(const Candidates& candidates) {
    // All ids are checked before the arrays are touched, because they serve as indexes below.
    // After a false return the chains still describe an earlier board and must not be read.
    for (const auto& c : candidates)
        if (c.matchId < 0 || c.matchId >= kChainedIds) return false;
    std::fill(firstSameId.begin(), firstSameId.end(), -1);
    nextSameId.assign(candidates.size(), -1);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const auto id = static_cast<std::size_t>(candidates[i].matchId);
        // With ids 5, 7, 5 the first entry for 5 is 0 and for 7 is 1, and nextSameId becomes 2,
        // -1, -1.
        if (firstSameId[id] < 0)
            firstSameId[id] = static_cast<int>(i);
        else
            nextSameId[static_cast<std::size_t>(lastSameId[id])] = static_cast<int>(i);
        lastSameId[id] = static_cast<int>(i);
    }
    return true;
}

}  // namespace

LinkBoard::LinkBoard() = default;
LinkBoard::~LinkBoard() = default;

// Parsing comes before any change to the board, which is how a rejected text leaves the previous
// one intact. The id pool is drawn before the pairs are dealt, since FillMatchId picks from it.
bool LinkBoard::Init(std::string_view boardData, int idPairsCount, Vector2 boardSize, Vector2 boardOriginPos) {
    const BoardString board = BoardString::Parse(boardData);
    if (!board.ok()) {
        CoreLog::Error(board.error());
        return false;
    }
    int pairs = idPairsCount;
    // A request for 40 ids becomes 28, and 0 becomes 1, so the pool always has an id to deal.
    if (pairs < 1 || pairs > MatchIdMax) {
        pairs = std::clamp(pairs, 1, MatchIdMax);
        CoreLog::Warning("idPairsCount " + std::to_string(idPairsCount) + " is outside 1.." +
                         std::to_string(MatchIdMax) + ", using " + std::to_string(pairs));
    }
    UpdatePoolMatchIds(pairs, MatchIdMax);
    Build(board, boardSize, boardOriginPos);
    _curBoardData = std::string(boardData);
    FillMatchId();
    return true;
}

// Draws no random numbers and leaves pairIdArray_ alone, so a later FillMatchId would deal from
// the pool already there.
bool LinkBoard::InitLayout(std::string_view boardData, Vector2 boardSize, Vector2 boardOriginPos) {
    const BoardString board = BoardString::Parse(boardData);
    if (!board.ok()) {
        CoreLog::Error(board.error());
        return false;
    }
    Build(board, boardSize, boardOriginPos);
    _curBoardData = std::string(boardData);
    return true;
}

void LinkBoard::Build(const BoardString& board, Vector2 boardSize, Vector2 boardOriginPos) {
    const int w = board.width(), h = board.height();
    // Has to come before the slots are created: it calls Clear, which retires whatever ownedSlots_
    // holds at that moment.
    SetBoardSize(w, h, boardSize, boardOriginPos);
    int count = 0;
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            const bool tile = board.IsTile(x, y);
            // The pointer stays valid while further slots are appended, because a deque does not
            // relocate its elements when it grows at the end.
            LinkSlot* slot = &ownedSlots_.emplace_back(this, !tile);
            // The dealing's solvability check reads the slots' own positions; left at (0, 0) every
            // pair would pass as a link of a cell with itself.
            slot->SetGridPosition({x, y});
            slotList_[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = slot;
            count += tile ? 1 : 0;
        }
    }
    cellMaxCount_ = count;
    occupancyDirty_ = true;
}

// row counts cells along x and col along y, the reverse of what the words suggest. Cells are
// square and take the tighter fit: 8 by 10 cells in a size of (800, 800) give min(100, 80) = 80.
void LinkBoard::SetBoardSize(int row, int col, Vector2 boardSize, Vector2 /*boardOriginPos*/) {
    row_ = row;
    col_ = col;
    cellSize_ = std::min(boardSize.x / static_cast<float>(row), boardSize.y / static_cast<float>(col));
    // Centred on the stored size, which stays (1, 1): the layout ignores the board root's size.
    _leftMinPosition = {(boardSize_.x - cellSize_ * static_cast<float>(row)) / 2,
                        (boardSize_.y - cellSize_ * static_cast<float>(col)) / 2};
    // Clear reaches the old slots through slotList_, so it must run before assign drops those
    // pointers.
    Clear();
    slotList_.assign(static_cast<std::size_t>(row), std::vector<ILinkSlot*>(static_cast<std::size_t>(col), nullptr));
}

// Draws without replacement: a chosen id is erased from the list, so the pool holds curPair
// distinct ids, or all of them if curPair is larger.
void LinkBoard::UpdatePoolMatchIds(int curPair, int /*maxPair*/) {
    std::vector<int> ids;
    for (int id = 0; id < MatchIdMax; ++id) ids.push_back(id);
    std::vector<int> chosen;
    for (int i = 0; i < curPair && !ids.empty(); ++i) {
        const auto at = static_cast<std::ptrdiff_t>(NxaUtils::MyRandom::Range(0, static_cast<int>(ids.size())));
        chosen.push_back(ids[static_cast<std::size_t>(at)]);
        ids.erase(ids.begin() + at);
    }
    pairIdArray_ = std::move(chosen);
}

void LinkBoard::FillMatchId() {
    std::vector<ILinkSlot*> slots = GetSlots(false);
    // Ids go out two at a time, so with an odd count the last tile in walk order is dropped: 7
    // tiles become 3 pairs.
    if (slots.size() % 2 == 1) {
        slots.back()->SetEmpty();
        slots.pop_back();
    }
    std::vector<int> pool;
    while (slots.size() > 1) {
        if (pool.empty()) pool = pairIdArray_;
        if (pool.empty()) break;  // no ids to deal
        // Nothing is taken out of the pool, so one id can be dealt to several pairs while another
        // is not used at all.
        const int id = pool[static_cast<std::size_t>(NxaUtils::MyRandom::Range(0, static_cast<int>(pool.size())))];
        for (int k = 0; k < 2; ++k) {
            const auto at = static_cast<std::ptrdiff_t>(NxaUtils::MyRandom::Range(0, static_cast<int>(slots.size())));
            ILinkSlot* slot = slots[static_cast<std::size_t>(at)];
            // Removing the slot at once makes the second pick of the pair a different slot and
            // keeps a dealt slot from being dealt again.
            slots.erase(slots.begin() + at);
            slot->SetMatchId(id);
        }
    }
    CheckSolution();
}

// The check afterwards may reshuffle, so the slot that took the item can end up in another cell.
// With no tiles on the board nothing takes the item.
void LinkBoard::AddItemRandomOnBoard(ChessItemType chessItem) {
    if (ILinkSlot* slot = NxaUtils::MyRandom::List(GetSlots(false))) slot->SetCurItemType(chessItem);
    CheckSolution();
}

void LinkBoard::PutChessAt(int x, int y, ILinkChess* blockCell, int matchId) {
    // The order of the tests matters: x is proven in range before slotList_[x] is read for its
    // height, and y before the cell itself is read.
    if (x < 0 || y < 0 || x >= static_cast<int>(slotList_.size()) ||
        y >= static_cast<int>(slotList_[static_cast<std::size_t>(x)].size()) ||
        slotList_[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] == nullptr) {
        CoreLog::Error("PutChessAt(" + std::to_string(x) + ", " + std::to_string(y) + ") is not a cell of the board");
        return;
    }
    ILinkSlot* slot = slotList_[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    slot->BindCell(blockCell);
    slot->SetMatchId(matchId);
}

// Null cells are skipped even when getEmpty is true. Emptiness is read as each cell is reached, so
// a callback that empties a later slot affects the rest of the walk; it must not resize the grid.
void LinkBoard::Walk(const std::function<void(ILinkSlot*, int, int)>& callback, bool getEmpty) const {
    for (std::size_t x = 0; x < slotList_.size(); ++x) {
        const auto& column = slotList_[x];
        for (std::size_t y = 0; y < column.size(); ++y) {
            ILinkSlot* slot = column[y];
            if (slot == nullptr || (!getEmpty && slot->IsEmpty())) continue;
            callback(slot, static_cast<int>(x), static_cast<int>(y));
        }
    }
}

std::string LinkBoard::DealText() const {
    constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string cells = std::to_string(row_) + "x" + std::to_string(col_) + ":";
    std::string items;
    for (std::size_t x = 0; x < slotList_.size(); ++x) {
        for (std::size_t y = 0; y < slotList_[x].size(); ++y) {
            const ILinkSlot* slot = slotList_[x][y];
            const int id = slot && !slot->IsEmpty() ? slot->GetMatchId() : -1;
            // A 2x2 board with ids 3, empty, 10, 3 in walk order gives "2x2:3.a3". An id beyond
            // the 36 digits also prints as '.'.
            cells += id >= 0 && id < static_cast<int>(kDigits.size()) ? kDigits[static_cast<std::size_t>(id)] : '.';
            if (slot && slot->HasItem())
                items += " item" + std::to_string(static_cast<int>(slot->CurItemType())) + "@" + std::to_string(x) +
                         "," + std::to_string(y);
        }
    }
    return cells + items;
}

std::vector<ILinkSlot*> LinkBoard::GetSlots(bool getEmpty) const {
    std::vector<ILinkSlot*> slots;
    Walk([&slots](ILinkSlot* slot, int, int) { slots.push_back(slot); }, getEmpty);
    return slots;
}

ILinkSlot* LinkBoard::GetSlotRandom(bool getEmpty) const { return NxaUtils::MyRandom::List(GetSlots(getEmpty)); }

// Brings the slots' recorded positions back in line with their cells, which a script step leaves
// outdated. It includes empty slots, because they move too, and it is where curCellCount_ gets
// updated.
void LinkBoard::Refresh(bool onlyData, float duration) {
    int count = 0;
    Walk(
        [&](ILinkSlot* slot, int x, int y) {
            slot->SetGridPosition({x, y});
            if (!onlyData) slot->RefreshCell(x, y, duration);
            count += slot->IsEmpty() ? 0 : 1;
        },
        true);
    curCellCount_ = count;
}

// Looks at the slots rather than curCellCount_, which is only as recent as the last Refresh.
bool LinkBoard::IsBoardEmpty() const {
    for (const auto& column : slotList_) {
        for (const ILinkSlot* slot : column) {
            if (slot != nullptr && !slot->IsEmpty()) return false;
        }
    }
    return true;
}

// Returns the centre of the cell, hence the added half cell. With 80-unit cells on an 8-wide board
// the left edge is (1 - 640) / 2 = -319.5, so the centre for x = 0 is -279.5.
NxaUtils::Vector2 LinkBoard::GetLocalPos(int x, int y) const {
    return Vector2{static_cast<float>(x) * cellSize_ + cellSize_ / 2,
                   static_cast<float>(y) * cellSize_ + cellSize_ / 2} +
           _leftMinPosition;
}

void LinkBoard::Clear() {
    for (auto& column : slotList_) {
        for (ILinkSlot*& slot : column) {
            if (slot == nullptr) continue;
            slot->SetEmpty();
            slot = nullptr;
        }
    }
    // The pair refers to slots that are no longer on the board.
    lastMatchableFirstSlots_.reset();
    // Swapping keeps every slot where it is.
    retiredSlots_.swap(ownedSlots_);
    // After the swap this holds the slots retired by the previous Clear, and only those are
    // destroyed. Going through boards A, B and C, building C frees A's slots and keeps B's.
    ownedSlots_.clear();
    occupancyDirty_ = true;
}

// Rebuilds only when something has changed since the last call. The reference is to a member that
// a later call may refill in place, so it should not be kept across board changes.
const OccupancyGrid& LinkBoard::CurrentOccupancy() {
    if (!occupancyDirty_) return occupancy_;
    const int w = static_cast<int>(slotList_.size());
    occupancy_.Reset(w, w > 0 ? static_cast<int>(slotList_[0].size()) : 0);
    for (int x = 0; x < w; ++x) {
        const auto& column = slotList_[static_cast<std::size_t>(x)];
        for (int y = 0; y < static_cast<int>(column.size()); ++y) {
            const ILinkSlot* slot = column[static_cast<std::size_t>(y)];
            if (slot != nullptr && !slot->IsEmpty()) occupancy_.SetOccupied(x, y);
        }
    }
    // LinkSearch uses its fast line masks only on a sealed grid, and otherwise walks cell by cell.
    occupancy_.Seal();
    occupancyDirty_ = false;
    return occupancy_;
}

// Match ids are not compared here, so the caller has to do that. The path has two to four points:
// from (0, 0) to (2, 0) with (1, 0) occupied and the row above free, it is (0, 0), (0, 1), (2, 1),
// (2, 0).
bool LinkBoard::Match(const ILinkChess* src, const ILinkChess* dest, std::vector<Vector2Int>& result) {
    result.clear();
    if (src == nullptr || dest == nullptr) return false;
    const Vector2Int from = src->GridPosition(), to = dest->GridPosition();
    LinkSearch::Corners corners;
    if (!LinkSearch::MatchBlockTwo(CurrentOccupancy(), from, to, corners)) return false;
    LinkSearch::BuildPath(from, corners, to, result);
    return true;
}

bool LinkBoard::CheckSolution() {
    for (int attempt = 0; attempt < MaxSolutionAttempts; ++attempt) {
        if (auto pair = GetFirstMatchSlotsSolution()) {
            lastMatchableFirstSlots_ = pair;
            return true;
        }
        CoreLog::Info("无解的情况，需要打乱顺序");
        // Passing false lets empty cells move as well, so each attempt changes the shape of the
        // board and not just the order of its tiles.
        ShuffleData(false);
    }
    return false;
}

std::optional<LinkBoard::SlotPair> LinkBoard::GetFirstMatchSlotsSolution() {
    const OccupancyGrid& occupancy = CurrentOccupancy();
    candidates_.clear();
    for (const auto& column : slotList_) {
        for (ILinkSlot* slot : column) {
            if (slot != nullptr && !slot->IsEmpty())
                candidates_.push_back({slot, slot->GetMatchId(), slot->GridPosition()});
        }
    }
    LinkSearch::Corners corners;
    const bool chained = ChainSameIds(candidates_);
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        const Candidate& a = candidates_[i];
        // Both tests are needed, since the last member of a longer chain has no next entry either.
        // With ids 5, 7, 5 the 7 is skipped, while the second 5 is kept because its chain starts
        // at 0.
        if (chained && nextSameId[i] < 0 && firstSameId[static_cast<std::size_t>(a.matchId)] == static_cast<int>(i))
            continue;  // a lone id: nothing to link with
        // This rules the slot out only as the start of a link; it can still be found as the
        // partner of another.
        if (IsSlotSurrounded(a.slot, true)) continue;
        if (chained) {
            // The same candidates in the same walk order as the full scan below, without the others.
            for (int j = firstSameId[static_cast<std::size_t>(a.matchId)]; j >= 0;
                 j = nextSameId[static_cast<std::size_t>(j)]) {
                const Candidate& b = candidates_[static_cast<std::size_t>(j)];
                if (b.slot == a.slot) continue;
                if (LinkSearch::MatchBlockTwo(occupancy, a.position, b.position, corners))
                    return SlotPair{a.slot, b.slot};
            }
            continue;
        }
        for (const Candidate& b : candidates_) {
            if (b.matchId != a.matchId || b.slot == a.slot) continue;
            if (LinkSearch::MatchBlockTwo(occupancy, a.position, b.position, corners)) return SlotPair{a.slot, b.slot};
        }
    }
    return std::nullopt;
}

// Examines the three neighbours at lower x and y. One that is off the grid, absent or empty gives
// false, so a slot at x = 0 or y = 0 is never surrounded. With sameMatchIdAsEmpty an equal id also
// counts as open, since adjacent cells link directly.
bool LinkBoard::IsSlotSurrounded(const ILinkSlot* slot, bool sameMatchIdAsEmpty) const {
    static constexpr Vector2Int kNeighbours[] = {{-1, -1}, {-1, 0}, {0, -1}};
    const Vector2Int at = slot->GridPosition();
    for (Vector2Int offset : kNeighbours) {
        const Vector2Int n = at + offset;
        if (LinkSearch::IsOverRangeBoard(slotList_, n.x, n.y)) return false;
        const ILinkSlot* other = slotList_[static_cast<std::size_t>(n.x)][static_cast<std::size_t>(n.y)];
        if (other == nullptr || other->IsEmpty()) return false;
        if (sameMatchIdAsEmpty && other->GetMatchId() == slot->GetMatchId()) return false;
    }
    return true;
}

// With keepLayout only occupied cells take part, so the empty ones stay where they are. Tiles are
// not told to move here; that takes a Refresh with onlyData false.
void LinkBoard::ShuffleData(bool keepLayout) {
    tempVector2IntList.clear();
    tempSlotsList.clear();
    for (std::size_t x = 0; x < slotList_.size(); ++x) {
        for (std::size_t y = 0; y < slotList_[x].size(); ++y) {
            ILinkSlot* slot = slotList_[x][y];
            if (!keepLayout || (slot != nullptr && !slot->IsEmpty())) {
                tempVector2IntList.emplace_back(static_cast<int>(x), static_cast<int>(y));
                tempSlotsList.push_back(slot);
            }
        }
    }
    // Points first, then slots: the order of the draws is part of a level's reproducibility.
    NxaUtils::MyRandom::Shuffle(tempVector2IntList);
    NxaUtils::MyRandom::Shuffle(tempSlotsList);
    // Both lists come from the same cells, so each cell is written once and no slot is lost or
    // doubled, even though the grid is overwritten in place.
    for (std::size_t i = 0; i < tempSlotsList.size(); ++i) {
        const Vector2Int p = tempVector2IntList[i];
        ILinkSlot* slot = tempSlotsList[i];
        slotList_[static_cast<std::size_t>(p.x)][static_cast<std::size_t>(p.y)] = slot;
        if (slot != nullptr) slot->SetGridPosition(p);
    }
    occupancyDirty_ = true;
}

// The first slot is random, but its partner is the earliest other slot in walk order with that id.
// With matchItemBlock the first slot must have id 0 or 1.
std::optional<LinkBoard::SlotPair> LinkBoard::GetSameMatchIdSlots(bool matchItemBlock) const {
    const std::vector<ILinkSlot*> source = GetSlots(false);
    std::vector<ILinkSlot*> candidates;
    if (matchItemBlock) {
        std::copy_if(source.begin(), source.end(), std::back_inserter(candidates),
                     [](const ILinkSlot* slot) { return slot->GetMatchId() < 2; });
    } else {
        candidates = source;
    }
    if (candidates.size() < 2) return std::nullopt;
    ILinkSlot* first = NxaUtils::MyRandom::List(candidates);
    const auto second = std::find_if(source.begin(), source.end(), [first](const ILinkSlot* slot) {
        return slot != first && slot->GetMatchId() == first->GetMatchId();
    });
    // A lone id has no partner.
    if (second == source.end()) return std::nullopt;
    return SlotPair{first, *second};
}

bool LinkBoard::CheckMoveCommand() {
    const bool changed = script_.CheckMoveCommand(slotList_);
    // The script rearranges slotList_ directly, so the cached occupancy is dropped whatever it
    // reports. Recorded positions are still the old ones, so Refresh must run before the next
    // solution search.
    occupancyDirty_ = true;
    return changed;
}

}  // namespace LinkSystem
