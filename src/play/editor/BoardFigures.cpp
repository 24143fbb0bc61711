#include "play/editor/BoardFigures.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <string_view>

#include "foundation/log/CoreLog.h"
#include "foundation/random/MyRandom.h"
#include "foundation/random/PlatformRandom.h"
#include "linkboard/BoardString.h"
#include "linkboard/LinkBoard.h"
#include "linkboard/LinkSearch.h"
#include "linkboard/OccupancyGrid.h"

namespace {

using LinkSystem::ILinkSlot;
using LinkSystem::LinkBoard;
using NxaUtils::CoreLog;
using NxaUtils::MyRandom;

constexpr std::string_view kReshuffleLine = "无解的情况，需要打乱顺序";

// While alive the core's reshuffle notes are counted rather than logged; a stuck board writes a
// thousand of them. Everything else goes where it went before.
class ReshuffleCount {
public:
    explicit ReshuffleCount(int& count)
        : previous_(CoreLog::SetSink([this, &count](CoreLog::Level level, std::string_view text) {
              if (level == CoreLog::Level::Info && text == kReshuffleLine) {
                  ++count;
                  return;
              }
              if (previous_) previous_(level, text);
          })) {}
    ~ReshuffleCount() { CoreLog::SetSink(std::move(previous_)); }
    ReshuffleCount(const ReshuffleCount&) = delete;
    ReshuffleCount& operator=(const ReshuffleCount&) = delete;

private:
    CoreLog::Sink previous_;
};

// Both generators the board draws from are seeded for one piece of work and left unseeded after,
// so a deal plays the same however its work is sliced and whatever else draws between slices.
class SeededSlice {
public:
    explicit SeededSlice(int seed) {
        MyRandom::SetSeed(seed);
        NxaUtils::PlatformRandom::SetSeed(static_cast<std::uint32_t>(seed));
    }
    ~SeededSlice() {
        MyRandom::ResetSeed();
        static std::random_device fresh;
        NxaUtils::PlatformRandom::SetSeed(fresh());
    }
    SeededSlice(const SeededSlice&) = delete;
    SeededSlice& operator=(const SeededSlice&) = delete;
};

template <class T>
T Median(std::vector<T> values) {
    if (values.empty()) return T{};
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : static_cast<T>((values[n / 2 - 1] + values[n / 2]) / 2);
}

}  // namespace

BoardFigures::BoardFigures() = default;
BoardFigures::~BoardFigures() = default;

int BoardFigures::LinkablePairs(const LinkBoard& board) {
    const auto& grid = board.slotList();
    const int w = static_cast<int>(grid.size());
    const int h = w > 0 ? static_cast<int>(grid[0].size()) : 0;
    LinkSystem::OccupancyGrid occupancy;
    occupancy.Reset(w, h);
    struct Tile {
        int id;
        NxaUtils::Vector2Int at;
    };
    std::vector<Tile> tiles;
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            const ILinkSlot* slot = grid[static_cast<size_t>(x)][static_cast<size_t>(y)];
            if (slot == nullptr || slot->IsEmpty()) continue;
            occupancy.SetOccupied(x, y);
            tiles.push_back({slot->GetMatchId(), {x, y}});
        }
    }
    std::stable_sort(tiles.begin(), tiles.end(), [](const Tile& a, const Tile& b) { return a.id < b.id; });
    int pairs = 0;
    LinkSystem::LinkSearch::Corners corners;
    for (size_t i = 0; i < tiles.size(); ++i) {
        for (size_t j = i + 1; j < tiles.size() && tiles[j].id == tiles[i].id; ++j) {
            if (LinkSystem::LinkSearch::MatchBlockTwo(occupancy, tiles[i].at, tiles[j].at, corners)) ++pairs;
        }
    }
    return pairs;
}

void BoardFigures::Start(const std::string& board, const std::string& script, int pairs, int deals) {
    board_ = board;
    script_ = script;
    pairs_ = pairs;
    dealsWanted_ = LinkSystem::BoardString::Parse(board).ok() ? std::max(0, deals) : 0;
    dealIndex_ = 0;
    dealing_ = false;
    deals_.clear();
    model_ = std::make_unique<LinkBoard>();
}

int BoardFigures::Seed(int salt) const {
    // Deal k of every board starts from the same seed, so a drawing shows the same figures each time.
    const unsigned deal = static_cast<unsigned>(dealIndex_ + 1) * 15657u;
    return static_cast<int>(deal * 7919u + static_cast<unsigned>(salt));
}

bool BoardFigures::Step(std::chrono::microseconds budget) {
    const auto until = std::chrono::steady_clock::now() + budget;
    while (!done()) {
        if (!dealing_) {
            BeginDeal();
        } else {
            PlayOne();
        }
        if (std::chrono::steady_clock::now() >= until) break;
    }
    return done();
}

void BoardFigures::BeginDeal() {
    current_ = Deal{};
    ReshuffleCount count(current_.reshuffles);
    SeededSlice seeded(Seed(0));
    int pairs = pairs_;
    // As the board manager: a pair count of 0 is a pick of 4 to 7 pictures.
    if (pairs == 0) pairs = MyRandom::Range(4, 8);
    if (!model_->Init(board_, pairs, {1, 1}, {0, 0})) {
        // Nothing to play on any deal.
        dealIndex_ = dealsWanted_;
        return;
    }
    model_->SetupBoardCommand(script_);
    model_->Refresh(true, 0);
    dealing_ = true;
    if (model_->IsBoardEmpty()) return EndDeal(true);
    if (!model_->CheckSolution()) return EndDeal(false);
    current_.tightest = LinkablePairs(*model_);
}

void BoardFigures::PlayOne() {
    ReshuffleCount count(current_.reshuffles);
    SeededSlice seeded(Seed(current_.matches + 1));
    const auto hint = model_->GetFirstMatchSlotsSolution();
    if (!hint) return EndDeal(false);
    for (ILinkSlot* slot : *hint) slot->SetEmpty();
    ++current_.matches;
    current_.seconds += kPace;
    model_->Refresh(true, 0);
    if (model_->IsBoardEmpty()) return EndDeal(true);
    if (model_->CheckMoveCommand()) {
        ++current_.moves;
        current_.seconds += kMoveSeconds;
    }
    model_->Refresh(true, 0);
    if (!model_->CheckSolution()) return EndDeal(false);
    // Near its end every board runs tight: the second half of a deal is left out.
    if (model_->curCellCount() * 2 >= model_->cellMaxCount())
        current_.tightest = std::min(current_.tightest, LinkablePairs(*model_));
    if (current_.seconds > kTimerSeconds) EndDeal(false);
}

void BoardFigures::EndDeal(bool cleared) {
    current_.cleared = cleared;
    deals_.push_back(current_);
    dealing_ = false;
    ++dealIndex_;
}

float BoardFigures::MedianSeconds() const {
    std::vector<float> seconds;
    for (const Deal& d : deals_) seconds.push_back(d.seconds);
    return Median(seconds);
}

int BoardFigures::MedianTightness() const {
    std::vector<int> tightness;
    for (const Deal& d : deals_) tightness.push_back(d.tightest);
    return Median(tightness);
}
