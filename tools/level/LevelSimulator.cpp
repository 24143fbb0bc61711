/*
 * Plays a range of levels in one headless scene and turns each into a result line, a stored result
 * and a share of the closing summary. Control passes between the frame loop in Run and a GameStart
 * listener: the listener closes the level before and opens the next, while the loop sets up the
 * built board, steps frames, takes the figures and decides when to repeat, advance or give up.
 * Both work on the same `level`, `playing`, `done` and `repetition`, so after a frame the loop
 * must check whether the level it was watching is still the current one.
 */
#include "level/LevelSimulator.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "app/dev/SimulatedPlayer.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/Time.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/events/GlobalEvents.h"
#include "foundation/log/CoreLog.h"
#include "foundation/random/MyRandom.h"
#include "foundation/random/PlatformRandom.h"
#include "level/QuietEngineLog.h"
#include "level/SimulatedScene.h"
#include "play/BoardManager.h"
#include "play/ConfigManager.h"
#include "play/GameManager.h"
#include "play/GameSave.h"
#include "play/editor/BoardFigures.h"

namespace {

using NxaUtils::CoreLog;

// Compared with the whole log text, so a change to the wording the board logs leaves the reshuffle
// count at 0 without an error.
constexpr std::string_view kReshuffleLine = "无解的情况，需要打乱顺序";

// The board core's log while levels play: reshuffles are counted, errors go to err.
class CoreLogCounter {
public:
    // The sink holds `this`, hence no copying. `reshuffles` is declared before `previous_` and so
    // is already 0 when the sink goes in. Lines that are neither reshuffles nor errors are
    // dropped, not passed on to the previous sink.
    explicit CoreLogCounter(std::ostream& err)
        : previous_(CoreLog::SetSink([this, &err](CoreLog::Level level, std::string_view text) {
              if (level == CoreLog::Level::Info && text == kReshuffleLine) ++reshuffles;
              if (level == CoreLog::Level::Error) err << "error: " << text << "\n";
          })) {}
    ~CoreLogCounter() { CoreLog::SetSink(std::move(previous_)); }
    CoreLogCounter(const CoreLogCounter&) = delete;
    CoreLogCounter& operator=(const CoreLogCounter&) = delete;

    int reshuffles = 0;

private:
    CoreLog::Sink previous_;
};

// One level as it is being played.
struct Level {
    LevelSimulator::LevelResult result;
    int flightsAtStart = 0;
    int reshufflesAtStart = 0;
    bool redpacketShown = false;
    int frames = 0;
    int clearedAtFrame = 0;
    bool setUp = false;
    std::uint64_t boardKey = 0;  // what the tiles were when their linkable pairs were last counted
    // Kept apart from `tightest`, where 0 is a real figure (no pair could be linked) and can't
    // stand for "not counted yet".
    bool counted = false;
};

// Cells and pictures in one number, to count linkable pairs only when the board changed.
std::uint64_t BoardKey(const LinkSystem::LinkBoard& board) {
    std::uint64_t key = 1469598103934665603ull;
    board.Walk(
        [&key](LinkSystem::ILinkSlot* slot, int x, int y) {
            // Cell and picture share one number: x 1, y 2, match id 5 give (31 + 2) * 64 + 5 =
            // 2117. Multiplying after each xor makes the order of the cells count too. Two boards
            // with equal keys would only cost one count of pairs.
            key = (key ^ static_cast<std::uint64_t>((x * 31 + y) * 64 + slot->GetMatchId())) * 1099511628211ull;
        },
        false);
    return key;
}

}  // namespace

int LevelSimulator::DealSeed(int level, int deal) {
    // Unsigned, so that large products wrap instead of overflowing an int. Level 0, deal 2: 2 *
    // 2654435761 wraps to 1013904226.
    const unsigned base = static_cast<unsigned>(level) * static_cast<unsigned>(GameManager::LevelSeedFactor);
    return static_cast<int>(base + static_cast<unsigned>(deal) * 2654435761u);
}

std::uint32_t LevelSimulator::StartSeed(int level) {
    // The 1 added gives level 0 the seed 1 rather than 0.
    return static_cast<std::uint32_t>(level) * static_cast<std::uint32_t>(GameManager::LevelSeedFactor) + 1u;
}

void LevelSimulator::PrintLine(const LevelResult& r, std::ostream& out) {
    if (!r.played) {
        out << "id " << r.id << " not played: the game did not start it\n";
        return;
    }
    out << r.Text() << "\n";
}

void LevelSimulator::PrintSummary(const std::vector<LevelResult>& results, std::ostream& out) {
    int played = 0, cleared = 0, taps = 0, reshuffles = 0, hammers = 0, redpackets = 0;
    float total = 0;
    const LevelResult* slowest = nullptr;
    for (const LevelResult& r : results) {
        // Levels the game refused stay out of the totals and the mean; they show up only as "not
        // played".
        if (!r.played) continue;
        ++played;
        cleared += r.cleared;
        taps += r.taps;
        reshuffles += r.reshuffles;
        hammers += r.hammers;
        redpackets += r.redpackets;
        total += r.seconds;
        // On a tie the earlier level stays the slowest. A non-null `slowest` also means `played`
        // is at least 1, which the division for the mean relies on.
        if (!slowest || r.seconds > slowest->seconds) slowest = &r;
    }
    out << "simulate: " << results.size() << " levels, " << cleared << " cleared, " << played - cleared << " timeout";
    if (played < static_cast<int>(results.size())) out << ", " << results.size() - played << " not played";
    if (slowest)
        out << "; slowest id " << slowest->id << " at " << app::LevelLine::Seconds(slowest->seconds) << " s, mean "
            << app::LevelLine::Seconds(total / static_cast<float>(played)) << " s";
    out << "; taps " << taps << ", reshuffles " << reshuffles << ", hammer " << hammers << ", redpacket " << redpackets
        << "\n";
}

std::vector<LevelSimulator::LevelResult> LevelSimulator::Run(const std::string& csvText, const Options& options,
                                                             std::ostream& out, std::ostream& err) {
    std::vector<LevelResult> results;
    QuietEngineLog engineLog;
    CoreLogCounter coreLog(err);
    // Before the scene exists, so that whatever it draws while being built already comes from the
    // seed.
    if (options.seed) NxaUtils::PlatformRandom::SetSeed(static_cast<std::uint32_t>(*options.seed));

    SimulatedScene scene(csvText);
    engine::FixedStepDriver driver(kFrameStep);
    driver.RunFrames(1);
    const int rows = static_cast<int>(ConfigManager::LevelData.size());
    for (const std::string& line : engineLog.TakeNew(engine::LogLevel::Error)) err << "error: " << line << "\n";
    if (rows == 0) {
        err << "pairpath-level: the table has no level the game can play\n";
        return results;
    }
    // A `last` given beyond the table is kept as it is; those levels are started too, but are not
    // dealt again under a deal seed.
    const int last = options.last < 0 ? rows - 1 : options.last;
    BoardManager& board = scene.board();
    SimulatedPlayer player(options.pace);

    Level level;
    bool playing = false;
    bool done = false;
    int repetition = 0, repeatedId = -1;
    auto finish = [&] {
        // Makes a second call harmless: a level may be closed by the loop and then again by the
        // next GameStart, yet is reported once.
        if (!playing) return;
        playing = false;
        LevelResult& r = level.result;
        r.taps = player.taps();
        r.reshuffles = coreLog.reshuffles - level.reshufflesAtStart;
        // Two flights make one hammer; the division drops an odd one, so 5 flights count as 2.
        r.hammers = (scene.hammerFlights() - level.flightsAtStart) / 2;
        PrintLine(r, out);
        results.push_back(r);
    };
    // Raised before the board is built, by the simulator's own starts and by the game advancing
    // after a cleared level alike.
    NxaEvents::GlobalEvent::Addlistener(NxaEvents::GlobalEvents::GameStart, NxaEvents::GlobalDelegate<>(&level, 1, [&] {
                                            // Must come first: it reads the figures of the old
                                            // level out of `level`, which the next line wipes.
                                            finish();
                                            level = Level{};
                                            level.result.id = GameSave::Data().level;
                                            level.reshufflesAtStart = coreLog.reshuffles;
                                            if (options.seedEachStart)
                                                NxaUtils::PlatformRandom::SetSeed(StartSeed(level.result.id));
                                            // A repeat starts the same id again and keeps its
                                            // count; a new id begins at repetition 0.
                                            if (level.result.id != repeatedId) {
                                                repeatedId = level.result.id;
                                                repetition = 0;
                                            }
                                            // The game moved past the range by itself. `playing`
                                            // stays false, so this level gets no result.
                                            if (level.result.id > last) {
                                                done = true;
                                                return;
                                            }
                                            playing = true;
                                            player.StartLevel(engine::Time::time());
                                        }));
    // Starts the first level from `id` on that the game starts; the ones it refuses (a missing
    // row, logged by the game) are reported as not played.
    auto refused = [&](int id) {
        LevelResult r;
        r.id = id;
        r.played = false;
        PrintLine(r, out);
        results.push_back(r);
    };
    // Relies on StartGame raising GameStart before it returns: if `playing` is still false
    // afterwards, the id counts as refused and the next one is tried. The saved level is written
    // first because the listener takes the id from there.
    auto startFrom = [&](int id) {
        for (; id <= last && !playing && !done; ++id) {
            GameSave::Data().level = id;
            scene.game().StartGame();
            if (playing || done) break;
            refused(id);
        }
    };
    startFrom(options.first);

    // Counted in frames, paused ones included, whereas `seconds` stands still during a pause; a
    // level stuck in a pause therefore still ends.
    const int maxFrames = static_cast<int>((GameManager::LevelSeconds + kGraceSeconds) / kFrameStep);
    const int advanceFrames = static_cast<int>(kAdvanceSeconds / kFrameStep);
    while (!done && playing) {
        if (!level.setUp) {
            // The board of the level that just started is built.
            level.setUp = true;
            // With `deal` 0 and `deals` 3 the level is played as deals 0, 1 and 2; deal 0 keeps
            // the board the game built.
            const int deal = options.deal + repetition;
            if (deal > 0 && level.result.id < rows) {
                // Dealt again the way the game deals the row, under the deal's own seed.
                const ConfigManager::CSVLevelData* row = ConfigManager::GetLevelData(level.result.id);
                NxaUtils::PlatformRandom::SetSeed(static_cast<std::uint32_t>(DealSeed(level.result.id, deal)));
                NxaUtils::MyRandom::SetSeed(DealSeed(level.result.id, deal));
                if (row) board.InitBoardData(row->board, row->command, row->pairs);
                NxaUtils::MyRandom::ResetSeed();
            }
            // Read after a possible new deal, so that size, tiles and the starting counts belong
            // to the board that is played.
            level.result.width = board.board.row();
            level.result.height = board.board.col();
            level.result.tiles = board.board.cellMaxCount();
            level.flightsAtStart = scene.hammerFlights();
            level.redpacketShown = board.hasShowRedpacket;
            // The game reseeds from the clock after set-up; a seeded run stays repeatable.
            if (options.seed) NxaUtils::MyRandom::SetSeed((*options.seed + repetition) * 7919 + level.result.id);
        }
        driver.RunFrames(1);
        for (const std::string& line : engineLog.TakeNew(engine::LogLevel::Error)) err << "error: " << line << "\n";
        if (!playing || !level.setUp) continue;  // the frame ended the level and began the next

        LevelResult& r = level.result;
        ++level.frames;
        if (!r.cleared && !GameManager::IsGamePaused) r.seconds += kFrameStep;
        // Counts the change from hidden to shown, so a redpacket that stays up for many frames is
        // one, and one already up at set-up is none.
        if (!level.redpacketShown && board.hasShowRedpacket) ++r.redpackets;
        level.redpacketShown = board.hasShowRedpacket;
        if (!r.cleared && board.IsFinishing()) {
            r.cleared = true;
            level.clearedAtFrame = level.frames;
        }

        const bool lost = scene.TakeLevelLost();
        const bool overdue = !r.cleared && level.frames > maxFrames;
        // A cleared level whose successor the game would not start.
        const bool stalled = r.cleared && level.frames - level.clearedAtFrame > advanceFrames;
        // A cleared level with no repeat due and more levels to come is left running, so that the
        // game advances by itself and the listener closes the level.
        const bool again = repetition + 1 < options.deals;
        // Played again, or the last of the run: what the game does after the finish is not needed.
        if ((r.cleared && (again || r.id >= last)) || ((lost || overdue) && again)) {
            const int id = r.id;
            finish();
            if (!again) break;
            ++repetition;
            if (options.seed) NxaUtils::PlatformRandom::SetSeed(static_cast<std::uint32_t>(*options.seed + repetition));
            startFrom(id);
            continue;
        }
        // A lost or overdue level keeps `cleared` false and so is summed up as a timeout. After
        // the last level startFrom finds nothing in range, and the loop ends.
        if (lost || overdue || stalled) {
            int next = r.id + 1;
            finish();
            // The refused id is reported here and skipped, so startFrom does not try it a second
            // time.
            if (stalled && GameSave::Data().level == next && next <= last) refused(next++);  // the game tried it
            startFrom(next);
            continue;
        }
        // Near its end every board runs tight: the second half of a deal is left out.
        if (!r.cleared && board.board.curCellCount() * 2 >= board.board.cellMaxCount() &&
            board.board.curCellCount() > 0) {
            const std::uint64_t key = BoardKey(board.board);
            if (key != level.boardKey) {
                level.boardKey = key;
                const int pairs = BoardFigures::LinkablePairs(board.board);
                // The first count is taken as it is; min against the initial 0 would hold the
                // figure at 0. With 100 tiles dealt, boards count down to 50 left, not at 48.
                r.tightest = level.counted ? std::min(r.tightest, pairs) : pairs;
                level.counted = true;
            }
        }
        if (!r.cleared) player.Update(board, engine::Time::time());
    }
    finish();
    PrintSummary(results, out);
    return results;
}
