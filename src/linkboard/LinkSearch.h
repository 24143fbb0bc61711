#pragma once

#include <array>
#include <optional>
#include <vector>

#include "foundation/random/Vector2Int.h"
#include "linkboard/SlotGrid.h"

namespace LinkSystem {

class ILinkChess;
class OccupancyGrid;

// Decides whether two cells link by at most three axis-parallel segments through free cells (the
// ring just outside the board counts as free) and returns the first path in a fixed order of
// candidate corners. The order decides which path is drawn and which pair becomes the hint, so it
// is kept exactly; this is not a shortest-path finder. Match ids are not compared here.
class LinkSearch {
public:
    using Vector2Int = NxaUtils::Vector2Int;

    static constexpr Vector2Int ERROR_VALUE{-999, -999};

    // The corners of a link without heap use: 0 (straight), 1 or 2 points.
    struct Corners {
        int count = 0;
        std::array<Vector2Int, 2> points{};
    };

    static bool IsOverRangeBoard(const SlotGrid& dataList, int x, int y);
    static bool MatchBlock(const SlotGrid& dataList, Vector2Int srcPt, Vector2Int destPt, bool ignoreBlock);
    static Vector2Int MatchBlockOne(const SlotGrid& dataList, Vector2Int srcPt, Vector2Int destPt, bool ignoreBlock);
    // The corners of the first link found, or nullopt when there is none.
    static std::optional<std::vector<Vector2Int>> MatchBlockTwo(const SlotGrid& dataList, Vector2Int srcPt,
                                                                Vector2Int destPt, bool ignoreBlock);
    // Full path start, corners..., end between two tiles located by their GridPosition.
    static bool MatchBlockTwo(const SlotGrid& cellList, const ILinkChess* src, const ILinkChess* dest,
                              std::vector<Vector2Int>& result);

    // The same search (ignoreBlock false) over a flat occupancy grid; used by the board for speed.
    static bool MatchBlockTwo(const OccupancyGrid& occupancy, Vector2Int srcPt, Vector2Int destPt, Corners& corners);

    // result = start, the corners, end.
    static void BuildPath(Vector2Int from, const Corners& corners, Vector2Int to, std::vector<Vector2Int>& result);
};

}  // namespace LinkSystem
