#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/random/Vector2.h"
#include "foundation/random/Vector2Int.h"
#include "linkboard/BoardCommandScript.h"
#include "linkboard/ChessItemType.h"
#include "linkboard/LinkSlot.h"
#include "linkboard/OccupancyGrid.h"
#include "linkboard/SlotGrid.h"

namespace LinkSystem {

class BoardString;
class ILinkChess;

// The logical board: a grid of slots built from a level's board string, the match ids dealt in
// pairs, the link search entry point, the never-stuck reshuffle and the movement script.
// The board owns its slots; their addresses stay valid while they move between cells, and after a
// Clear they live on until the next Clear, so tiles of the previous board never dangle.
class LinkBoard {
public:
    using Vector2 = NxaUtils::Vector2;
    using Vector2Int = NxaUtils::Vector2Int;
    using SlotPair = std::array<ILinkSlot*, 2>;

    static constexpr int MatchIdMax = 28;
    static constexpr int MaxSolutionAttempts = 1000;

    LinkBoard();
    ~LinkBoard();
    LinkBoard(const LinkBoard&) = delete;
    LinkBoard& operator=(const LinkBoard&) = delete;

    // Builds the grid and deals match ids. A board string that cannot be read, or whose size is
    // not within 1x1..10x16, is logged and rejected (false); the previous board stays as it was.
    // idPairsCount is clamped into 1..MatchIdMax with a warning.
    bool Init(std::string_view boardData, int idPairsCount, Vector2 boardSize, Vector2 boardOriginPos);
    // Builds the grid exactly as the string gives it: no dealing, no reshuffle; match ids stay 0.
    bool InitLayout(std::string_view boardData, Vector2 boardSize, Vector2 boardOriginPos);
    void FillMatchId();
    void AddItemRandomOnBoard(ChessItemType chessItem);
    void PutChessAt(int x, int y, ILinkChess* blockCell, int matchId);
    // x ascending, then y ascending.
    void Walk(const std::function<void(ILinkSlot*, int, int)>& callback, bool getEmpty) const;
    // The deal in one line: "WxH:" then a character per cell in board-string order, '.' empty,
    // else the match id in base 36; then each item as " item<type>@x,y".
    std::string DealText() const;
    std::vector<ILinkSlot*> GetSlots(bool getEmpty) const;
    ILinkSlot* GetSlotRandom(bool getEmpty) const;
    void Refresh(bool onlyData, float duration);
    bool IsBoardEmpty() const;
    Vector2 GetLocalPos(int x, int y) const;
    Vector2 GetLocalPos(Vector2Int pos) const { return GetLocalPos(pos.x, pos.y); }
    void Clear();

    // The full path between two tiles, located by their GridPosition.
    bool Match(const ILinkChess* src, const ILinkChess* dest, std::vector<Vector2Int>& result);

    // True when a linkable pair exists, reshuffling the whole grid up to MaxSolutionAttempts times
    // when none does; the pair found becomes lastMatchableFirstSlots.
    bool CheckSolution();
    std::optional<SlotPair> GetFirstMatchSlotsSolution();
    void ShuffleData(bool keepLayout);
    // A random pair of tiles with equal ids, linkable or not.
    std::optional<SlotPair> GetSameMatchIdSlots(bool matchItemBlock) const;

    void SetupBoardCommand(std::string_view commandList) { script_.SetupBoardCommand(commandList); }
    bool CheckMoveCommand();

    const SlotGrid& slotList() const { return slotList_; }
    const std::optional<SlotPair>& lastMatchableFirstSlots() const { return lastMatchableFirstSlots_; }
    int row() const { return row_; }
    int col() const { return col_; }
    Vector2 boardSize() const { return boardSize_; }
    float cellSize() const { return cellSize_; }
    Vector2 leftMinPosition() const { return _leftMinPosition; }
    const std::string& curBoardData() const { return _curBoardData; }
    const std::vector<int>& pairIdArray() const { return pairIdArray_; }
    int cellMaxCount() const { return cellMaxCount_; }
    int curCellCount() const { return curCellCount_; }
    const std::vector<std::string>& commandList() const { return script_.commandList(); }
    const std::string& currentCommand() const { return script_.currentCommand(); }
    int currentCommandIndex() const { return script_.currentCommandIndex(); }
    bool currentKeepCommand() const { return script_.currentKeepCommand(); }
    int commandWaitCount() const { return script_.commandWaitCount(); }

private:
    friend class LinkSlot;
    void OnSlotOccupancyChanged() { occupancyDirty_ = true; }

    void Build(const BoardString& board, Vector2 boardSize, Vector2 boardOriginPos);
    void SetBoardSize(int row, int col, Vector2 boardSize, Vector2 boardOriginPos);
    void UpdatePoolMatchIds(int curPair, int maxPair);
    bool IsSlotSurrounded(const ILinkSlot* slot, bool sameMatchIdAsEmpty) const;
    const OccupancyGrid& CurrentOccupancy();

    SlotGrid slotList_;
    std::optional<SlotPair> lastMatchableFirstSlots_;
    int row_ = 8;
    int col_ = 8;
    Vector2 boardSize_{1, 1};
    float cellSize_ = 1;
    Vector2 _leftMinPosition{0, 0};
    std::string _curBoardData;
    std::vector<int> pairIdArray_{0, 1, 2, 3};
    // Shuffle scratch, shared by all boards (main thread only).
    inline static std::vector<Vector2Int> tempVector2IntList;
    inline static std::vector<ILinkSlot*> tempSlotsList;
    BoardCommandScript script_;
    int cellMaxCount_ = 0;
    int curCellCount_ = 0;

    // A deque never moves its elements when it grows, and keeps them close together for the
    // solvability check's walk over every slot.
    std::deque<LinkSlot> ownedSlots_;
    std::deque<LinkSlot> retiredSlots_;
    OccupancyGrid occupancy_;
    bool occupancyDirty_ = true;

    // Solution scratch: occupied slots in walk order with their ids.
    struct Candidate {
        ILinkSlot* slot;
        int matchId;
        Vector2Int position;
    };
    std::vector<Candidate> candidates_;
};

}  // namespace LinkSystem
