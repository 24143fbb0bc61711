// LinkBoard.Match on random equal pairs of a half-full 10x16 board, against the breadth-first
// reference of the tests answering the same queries. Compare the two medians for the ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "foundation/random/CoreLog.h"
#include "foundation/random/MyRandom.h"
#include "foundation/random/PlatformRandom.h"
#include "linkboard/FakeChess.h"
#include "linkboard/LinkBoard.h"
#include "linkboard/LinkSearch.h"
#include "linkboard/ReferenceLinkSearch.h"

namespace {

using LinkSystem::ILinkSlot;
using LinkSystem::LinkBoard;
using NxaUtils::Vector2Int;

struct Query {
    FakeChess from, to;
};

// One board and a fixed list of queries shared by all runs, so both searches see the same work.
struct HalfFullBoard {
    LinkBoard board;
    std::vector<Query> queries;
    std::vector<std::vector<bool>> occupied;
    double linkedShare = 0;

    HalfFullBoard() {
        std::mt19937 rng(4242);
        NxaUtils::PlatformRandom::SetSeed(4242);
        NxaUtils::MyRandom::SetSeed(4242);
        std::string cells(160, '0');
        std::fill(cells.begin(), cells.begin() + 80, '1');
        std::shuffle(cells.begin(), cells.end(), rng);
        board.Init("10x16:" + cells, 8, {1, 1}, {0, 0});

        std::map<int, std::vector<Vector2Int>> byId;
        board.Walk([&](ILinkSlot* slot, int x, int y) { byId[slot->GetMatchId()].emplace_back(x, y); }, false);
        std::vector<std::pair<Vector2Int, Vector2Int>> pairs;
        for (const auto& [id, cellsOfId] : byId)
            for (std::size_t i = 0; i < cellsOfId.size(); ++i)
                for (std::size_t j = i + 1; j < cellsOfId.size(); ++j) pairs.emplace_back(cellsOfId[i], cellsOfId[j]);
        queries.resize(1024);
        std::uniform_int_distribution<std::size_t> pick(0, pairs.size() - 1);
        for (Query& q : queries) {
            const auto& p = pairs[pick(rng)];
            q.from.position = p.first;
            q.to.position = p.second;
        }
        occupied.assign(10, std::vector<bool>(16, false));
        board.Walk([&](ILinkSlot*, int x,
                       int y) { occupied[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = true; },
                   false);
        std::vector<Vector2Int> path;
        int linked = 0;
        for (const Query& q : queries) linked += board.Match(&q.from, &q.to, path) ? 1 : 0;
        linkedShare = static_cast<double>(linked) / static_cast<double>(queries.size());
    }
};

HalfFullBoard& Board() {
    static HalfFullBoard b;
    return b;
}

void BM_Match(benchmark::State& state) {
    HalfFullBoard& b = Board();
    std::vector<Vector2Int> path;
    path.reserve(4);
    std::size_t i = 0;
    for (auto _ : state) {
        const Query& q = b.queries[i++ & 1023];
        benchmark::DoNotOptimize(b.board.Match(&q.from, &q.to, path));
        benchmark::ClobberMemory();
    }
    state.counters["linked"] = b.linkedShare;
}
BENCHMARK(BM_Match);

void BM_ReferenceBfs(benchmark::State& state) {
    HalfFullBoard& b = Board();
    ReferenceLinkSearch reference(b.occupied);
    std::size_t i = 0;
    for (auto _ : state) {
        const Query& q = b.queries[i++ & 1023];
        benchmark::DoNotOptimize(reference.Links(q.from.position, q.to.position));
    }
}
BENCHMARK(BM_ReferenceBfs);

// The same search over the slot objects instead of the board's flat occupancy (what the level
// tool uses); shows what the flat grid saves.
void BM_MatchBlockTwoOverSlots(benchmark::State& state) {
    HalfFullBoard& b = Board();
    std::size_t i = 0;
    for (auto _ : state) {
        const Query& q = b.queries[i++ & 1023];
        benchmark::DoNotOptimize(
            LinkSystem::LinkSearch::MatchBlockTwo(b.board.slotList(), q.from.position, q.to.position, false));
    }
}
BENCHMARK(BM_MatchBlockTwoOverSlots);

}  // namespace

BENCHMARK_MAIN();
