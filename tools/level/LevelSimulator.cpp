/*
 * Plays a range of levels without a window by stepping the real game in fixed frames while a
 * simulated player taps. Run builds the scene and sets the first level going; from then on the
 * GameStart listener closes the level that ended and opens the next, whether the game advanced by
 * itself or startFrom asked for it. The listener, the helpers and the frame loop share level,
 * playing and done, and the game's save holds the id being played. Results are printed as levels
 * end and summed up last.
 */
#include "level/LevelSimulator.h"

#include <algorithm>
#include <string_view>

#include "app/SimulatedPlayer.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/Time.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/events/GlobalEvents.h"
#include "foundation/random/CoreLog.h"
#include "foundation/random/MyRandom.h"
#include "foundation/random/PlatformRandom.h"
#include "level/QuietEngineLog.h"
#include "level/SimulatedScene.h"
#include "play/BoardManager.h"
#include "play/ConfigManager.h"
#include "play/GameManager.h"
#include "play/GameSave.h"

namespace {

using NxaUtils::CoreLog;

// Must equal the core's message exactly, or the reshuffle counts stay 0.
constexpr std::string_view kReshuffleLine = "无解的情况，需要打乱顺序";

// The board core's log while levels play: reshuffles are counted, errors go to err.
class CoreLogCounter {
public:
    explicit CoreLogCounter(std::ostream& err)
        : previous_(CoreLog::SetSink([this, &err](CoreLog::Level level, std::string_view text) {
              if (level == CoreLog::Level::Info && text == kReshuffleLine) ++reshuffles;
              if (level == CoreLog::Level::Error) err << "error: " << text << "\n";
          })) {}
    ~CoreLogCounter() { CoreLog::SetSink(std::move(previous_)); }
    CoreLogCounter(const CoreLogCounter&) = delete;
    CoreLogCounter& operator=(const CoreLogCounter&) = delete;

    // Runs on over the whole simulation; each level subtracts the value it began with.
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
    // Has meaning only once result.cleared is set.
    int clearedAtFrame = 0;
    // False from GameStart until the frame loop has read the built board.
    bool setUp = false;
};

}  // namespace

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
        if (!r.played) continue;
        ++played;
        cleared += r.cleared;
        taps += r.taps;
        reshuffles += r.reshuffles;
        hammers += r.hammers;
        redpackets += r.redpackets;
        total += r.seconds;
        // The strict comparison keeps the earlier level on a tie.
        if (!slowest || r.seconds > slowest->seconds) slowest = &r;
    }
    out << "simulate: " << results.size() << " levels, " << cleared << " cleared, " << played - cleared << " timeout";
    if (played < static_cast<int>(results.size())) out << ", " << results.size() - played << " not played";
    // A slowest level exists only if one was played, so the division for the mean cannot be by 0.
    // Levels not played stay out of it: 30 s, 50 s and one refused give 40 s.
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
    // Both logs are set up before the scene, so they are in place while it is built and outlive it
    // when Run returns.
    CoreLogCounter coreLog(err);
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
    // Ids count from 0, so a table of 12 rows ends at id 11.
    const int last = options.last < 0 ? rows - 1 : options.last;
    BoardManager& board = scene.board();
    SimulatedPlayer player(options.pace);

    Level level;
    bool playing = false;
    bool done = false;
    auto finish = [&] {
        // Makes a second call harmless: the listener, the timeout path and the end of Run all call
        // this, and a level must be recorded once.
        if (!playing) return;
        playing = false;
        LevelResult& r = level.result;
        r.taps = player.taps();
        r.reshuffles = coreLog.reshuffles - level.reshufflesAtStart;
        // Each hammer use counts as two flights, so 6 new flights are 3 hammers.
        r.hammers = (scene.hammerFlights() - level.flightsAtStart) / 2;
        PrintLine(r, out);
        results.push_back(r);
    };
    // Raised before the board is built, by the simulator's own starts and by the game advancing
    // after a cleared level alike.
    NxaEvents::GlobalEvent::Addlistener(NxaEvents::GlobalEvents::GameStart, NxaEvents::GlobalDelegate<>(&level, 1, [&] {
                                            // Has to come before the reset below, which wipes the
                                            // counters that the finished level's result is made
                                            // from.
                                            finish();
                                            level = Level{};
                                            level.result.id = GameSave::Data().level;
                                            level.reshufflesAtStart = coreLog.reshuffles;
                                            // The game may advance past the requested range by
                                            // itself; that level is not played and the run ends.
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
    auto startFrom = [&](int id) {
        for (; id <= last && !playing && !done; ++id) {
            GameSave::Data().level = id;
            // The listener runs inside this call when the game accepts the level, so playing tells
            // at once whether it started. With levels 3 to 5 and no row 3, id 3 is reported as not
            // played and 4 starts.
            scene.game().StartGame();
            if (playing || done) break;
            refused(id);
        }
    };
    startFrom(options.first);

    const int maxFrames = static_cast<int>((GameManager::LevelSeconds + kGraceSeconds) / kFrameStep);
    const int advanceFrames = static_cast<int>(kAdvanceSeconds / kFrameStep);
    while (!done && playing) {
        // GameStart comes before the board exists, so sizes and starting counts are read here, on
        // the loop's next pass. Note that row() is the width and col() the height.
        if (!level.setUp) {
            // The board of the level that just started is built.
            level.setUp = true;
            level.result.width = board.board.row();
            level.result.height = board.board.col();
            level.result.tiles = board.board.cellMaxCount();
            level.flightsAtStart = scene.hammerFlights();
            level.redpacketShown = board.hasShowRedpacket;
            // The game reseeds from the clock after set-up; a seeded run stays repeatable.
            if (options.seed) NxaUtils::MyRandom::SetSeed(*options.seed * 7919 + level.result.id);
        }
        driver.RunFrames(1);
        for (const std::string& line : engineLog.TakeNew(engine::LogLevel::Error)) err << "error: " << line << "\n";
        // The listener has replaced level by then, so going on would credit this frame to a level
        // whose starting values are not read yet.
        if (!playing || !level.setUp) continue;  // the frame ended the level and began the next

        LevelResult& r = level.result;
        // Counted during pauses too, unlike the seconds below, so a level that stays paused still
        // reaches maxFrames and ends.
        ++level.frames;
        if (!r.cleared && !GameManager::IsGamePaused) r.seconds += kFrameStep;
        // Counts the change from hidden to shown, so a packet that stays up for many frames is
        // one.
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
        if (lost || overdue || stalled) {
            // Copied first because r refers into level, which the listener overwrites as soon as
            // startFrom starts another level.
            int next = r.id + 1;
            finish();
            // With level 4 cleared and the save already at 5, the game has tried 5 in vain, so 5
            // is reported and the search goes on from 6. If the save is still at 4, startFrom
            // tries 5 itself.
            if (stalled && GameSave::Data().level == next && next <= last) refused(next++);  // the game tried it
            startFrom(next);
            continue;
        }
        // Tapping stops once the level is cleared, while frames keep running so that the game can
        // advance.
        if (!r.cleared) player.Update(board, engine::Time::time());
    }
    finish();
    PrintSummary(results, out);
    return results;
}
