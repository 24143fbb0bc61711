// LinkBoard.Match against a lean textbook 0-1 BFS (bench/LeanZeroOneBfs.h) on the same 65,536
// non-repeating random equal-id pairs of 256 half-full 10x16 boards, so neither the branch
// predictor nor the caches can learn a short cycle of queries. Before timing, every query is asked
// of both: they must agree on whether the pair links and, where it does, on the number of corners.
// The ratio is the time of BM_LeanZeroOneBfs over that of BM_Match.
#include <benchmark/benchmark.h>

#include "BenchMain.h"

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "LeanZeroOneBfs.h"
#include "foundation/random/MyRandom.h"
#include "foundation/random/PlatformRandom.h"
#include "linkboard/FakeChess.h"
#include "linkboard/LinkBoard.h"
#include "linkboard/LinkSearch.h"

namespace {

using LinkSystem::ILinkSlot;
using LinkSystem::LinkBoard;
using NxaUtils::Vector2Int;

constexpr int kBoards = 256;
constexpr int kPairsPerBoard = 256;
constexpr std::size_t kQueries = std::size_t{kBoards} * kPairsPerBoard;  // 65,536

struct Query {
    int board = 0;
    FakeChess from, to;
};

struct Workload {
    std::vector<std::unique_ptr<LinkBoard>> boards;
    std::vector<std::vector<std::uint8_t>> freeCells;  // [board], LeanZeroOneBfs::FreeCells
    std::vector<Query> queries;
    std::string mismatch;  // empty when both searches agree on every query
    double linkedShare = 0;

    Workload() {
        std::mt19937 rng(4242);
        NxaUtils::PlatformRandom::SetSeed(4242);
        NxaUtils::MyRandom::SetSeed(4242);
        for (int b = 0; b < kBoards; ++b) {
            std::string cells(160, '0');
            std::fill(cells.begin(), cells.begin() + 80, '1');
            std::shuffle(cells.begin(), cells.end(), rng);
            auto board = std::make_unique<LinkBoard>();
            board->Init("10x16:" + cells, 8, {1, 1}, {0, 0});
            std::map<int, std::vector<Vector2Int>> byId;
            std::vector<std::uint8_t> occ(160, 0);
            board->Walk(
                [&](ILinkSlot* slot, int x, int y) {
                    byId[slot->GetMatchId()].emplace_back(x, y);
                    occ[static_cast<std::size_t>(x * 16 + y)] = 1;
                },
                false);
            std::vector<std::pair<Vector2Int, Vector2Int>> pairs;
            for (const auto& [id, cellsOfId] : byId)
                for (std::size_t i = 0; i < cellsOfId.size(); ++i)
                    for (std::size_t j = i + 1; j < cellsOfId.size(); ++j)
                        pairs.emplace_back(cellsOfId[i], cellsOfId[j]);
            std::shuffle(pairs.begin(), pairs.end(), rng);
            pairs.resize(std::min<std::size_t>(pairs.size(), kPairsPerBoard));
            for (const auto& p : pairs) {
                Query q;
                q.board = b;
                q.from.position = p.first;
                q.to.position = p.second;
                queries.push_back(q);
            }
            boards.push_back(std::move(board));
            freeCells.push_back(LeanZeroOneBfs::FreeCells(10, 16, occ));
        }
        std::shuffle(queries.begin(), queries.end(), rng);
        Check();
    }

    void Check() {
        if (queries.size() != kQueries) {
            mismatch = "only " + std::to_string(queries.size()) + " distinct pairs";
            return;
        }
        LeanZeroOneBfs bfs(10, 16);
        std::vector<Vector2Int> path;
        int linked = 0;
        for (const Query& q : queries) {
            const int corners =
                bfs.Corners(freeCells[static_cast<std::size_t>(q.board)].data(), q.from.position, q.to.position);
            const bool links = boards[static_cast<std::size_t>(q.board)]->Match(&q.from, &q.to, path);
            const int matchCorners = links ? static_cast<int>(path.size()) - 2 : -1;
            if (corners != matchCorners && mismatch.empty()) {
                mismatch = "board " + std::to_string(q.board) + " pair (" + std::to_string(q.from.position.x) + "," +
                           std::to_string(q.from.position.y) + ")-(" + std::to_string(q.to.position.x) + "," +
                           std::to_string(q.to.position.y) + "): bfs " + std::to_string(corners) + ", Match " +
                           std::to_string(matchCorners);
            }
            linked += links ? 1 : 0;
        }
        linkedShare = static_cast<double>(linked) / static_cast<double>(queries.size());
    }
};

Workload& Work() {
    static Workload w;
    return w;
}

void BM_Match(benchmark::State& state) {
    Workload& w = Work();
    if (!w.mismatch.empty()) {
        state.SkipWithError(("searches disagree: " + w.mismatch).c_str());
        return;
    }
    std::vector<Vector2Int> path;
    path.reserve(4);
    std::size_t i = 0;
    for (auto _ : state) {
        const Query& q = w.queries[i++ & (kQueries - 1)];
        benchmark::DoNotOptimize(w.boards[static_cast<std::size_t>(q.board)]->Match(&q.from, &q.to, path));
        benchmark::ClobberMemory();
    }
    state.counters["linked"] = w.linkedShare;
}
BENCHMARK(BM_Match);

// Each board's flat grid is built once, as the board keeps its occupancy between queries.
void BM_LeanZeroOneBfs(benchmark::State& state) {
    Workload& w = Work();
    if (!w.mismatch.empty()) {
        state.SkipWithError(("searches disagree: " + w.mismatch).c_str());
        return;
    }
    LeanZeroOneBfs bfs(10, 16);
    std::size_t i = 0;
    for (auto _ : state) {
        const Query& q = w.queries[i++ & (kQueries - 1)];
        benchmark::DoNotOptimize(
            bfs.Corners(w.freeCells[static_cast<std::size_t>(q.board)].data(), q.from.position, q.to.position));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LeanZeroOneBfs);

// The same search over the slot objects instead of the board's flat occupancy (what the level
// tool uses); shows what the flat grid saves.
void BM_MatchBlockTwoOverSlots(benchmark::State& state) {
    Workload& w = Work();
    std::size_t i = 0;
    for (auto _ : state) {
        const Query& q = w.queries[i++ & (kQueries - 1)];
        benchmark::DoNotOptimize(LinkSystem::LinkSearch::MatchBlockTwo(
            w.boards[static_cast<std::size_t>(q.board)]->slotList(), q.from.position, q.to.position, false));
    }
}
BENCHMARK(BM_MatchBlockTwoOverSlots);

}  // namespace

PP_BENCHMARK_MAIN(Nothing)
