/*
 * Runs the sub-commands over a board string or a level table file and turns each outcome into an
 * exit status. Match, Script and Check first parse the board string with Read, then install a
 * ToolLog and only then build a LinkBoard, so what the core logs while building or searching
 * reaches err. Validate and Simulate get their text through ReadFile and leave the work to
 * LevelTableCheck and LevelSimulator. Unusable input ends in ExitBadInput, while ExitProblems
 * means the input was read but something in it failed.
 */
#include "level/LevelCommands.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/log/CoreLog.h"
#include "foundation/random/MyRandom.h"
#include "foundation/random/PlatformRandom.h"
#include "level/LevelSimulator.h"
#include "level/LevelTableCheck.h"
#include "level/LevelTool.h"
#include "linkboard/BoardString.h"
#include "linkboard/LinkBoard.h"
#include "linkboard/LinkSearch.h"

namespace {

using LinkSystem::BoardString;
using LinkSystem::ILinkSlot;
using LinkSystem::LinkBoard;
using LinkSystem::LinkSearch;
using NxaUtils::CoreLog;
using NxaUtils::Vector2Int;

constexpr const char* kName = "pairpath-level";
// Compared as a whole with each info message. If the core's wording differs by one character, the
// notes are printed to err and the count stays 0.
constexpr std::string_view kReshuffleLine = "无解的情况，需要打乱顺序";

// While alive, the core's log goes to err as one line per message; the reshuffle notes of the
// solvability check are counted instead, since a stuck board writes a thousand of them.
class ToolLog {
public:
    // SetSink hands back the sink it replaces, which the destructor puts back. The new sink holds
    // this and err by reference, so the object must not be copied or moved, err must outlive it,
    // and nested logs have to end in reverse order.
    explicit ToolLog(std::ostream& err)
        : previous_(CoreLog::SetSink([this, &err](CoreLog::Level level, std::string_view text) {
              if (level == CoreLog::Level::Info && text == kReshuffleLine) {
                  ++reshuffles_;
                  return;
              }
              // Warnings and errors count as problems; other info lines are only printed.
              if (level != CoreLog::Level::Info) ++problems_;
              err << (level == CoreLog::Level::Error     ? "error: "
                      : level == CoreLog::Level::Warning ? "warning: "
                                                         : "info: ")
                  << text << "\n";
          })) {}
    ~ToolLog() { CoreLog::SetSink(std::move(previous_)); }
    ToolLog(const ToolLog&) = delete;
    ToolLog& operator=(const ToolLog&) = delete;

    int reshuffles() const { return reshuffles_; }
    int problems() const { return problems_; }

private:
    // Both counters are declared before previous_, whose initialiser installs the sink, so they
    // are already 0 when the first message can arrive.
    int reshuffles_ = 0;
    int problems_ = 0;
    CoreLog::Sink previous_;
};

std::string Point(Vector2Int p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

// "link: start corners... end" or "no link".
void PrintLink(const LinkBoard& board, Vector2Int from, Vector2Int to, std::ostream& out) {
    const auto corners = LinkSearch::MatchBlockTwo(board.slotList(), from, to, false);
    if (!corners) {
        out << "no link\n";
        return;
    }
    // A link without corners prints its two ends alone.
    out << "link: " << Point(from);
    for (Vector2Int c : *corners) out << ' ' << Point(c);
    out << ' ' << Point(to) << "\n";
}

// Top row first, W tokens a line separated by one space.
void PrintGrid(const LinkBoard& board, const std::function<std::string(const ILinkSlot*)>& token, std::ostream& out) {
    const auto& grid = board.slotList();
    const int w = static_cast<int>(grid.size());
    // The grid is indexed by column, then by height from the bottom. The first column's height is
    // taken for all of them, and an empty grid prints nothing.
    const int h = w > 0 ? static_cast<int>(grid[0].size()) : 0;
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            if (x > 0) out << ' ';
            out << token(grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]);
        }
        out << "\n";
    }
}

bool Occupied(const ILinkSlot* slot) { return slot != nullptr && !slot->IsEmpty(); }

// Reads the board string, or reports why not.
std::optional<BoardString> Read(const std::string& board, std::ostream& err) {
    // Match and Script use this only as a check and pass the original text to LinkBoard; Check
    // also keeps the parsed result for its tile count.
    BoardString parsed = BoardString::Parse(board);
    if (parsed.ok()) return parsed;
    err << kName << ": " << parsed.error() << "\n";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> LevelCommands::ReadFile(const std::string& file, std::ostream& err) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        err << kName << ": cannot read \"" << file << "\": not a file\n";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Tests the file stream, not text: inserting an empty buffer sets the fail bit of text, so an
    // empty file still comes back as an empty string instead of an error.
    if (!in) {
        err << kName << ": cannot read \"" << file << "\"\n";
        return std::nullopt;
    }
    return text.str();
}

int LevelCommands::Validate(const std::string& file, std::ostream& out, std::ostream& err) {
    const auto text = ReadFile(file, err);
    if (!text) return LevelTool::ExitBadInput;
    const LevelTableCheck::Report report = LevelTableCheck::Check(*text);
    LevelTableCheck::Print(report, out);
    return report.ok() ? LevelTool::ExitOk : LevelTool::ExitProblems;
}

int LevelCommands::Simulate(const std::string& file, int first, int last, std::optional<int> seed, float pace,
                            std::ostream& out, std::ostream& err) {
    const auto text = ReadFile(file, err);
    if (!text) return LevelTool::ExitBadInput;
    LevelSimulator::Options options;
    options.first = first;
    options.last = last;
    options.seed = seed;
    options.pace = pace;
    const auto results = LevelSimulator::Run(*text, options, out, err);
    // Has to come before the all_of below, which is true for an empty range and would report a run
    // without results as cleared.
    if (results.empty()) return LevelTool::ExitBadInput;
    const bool allCleared =
        std::all_of(results.begin(), results.end(), [](const LevelSimulator::LevelResult& r) { return r.cleared; });
    return allCleared ? LevelTool::ExitOk : LevelTool::ExitProblems;
}

int LevelCommands::Match(const std::string& boardText, Vector2Int from, Vector2Int to, std::ostream& out,
                         std::ostream& err) {
    if (!Read(boardText, err)) return LevelTool::ExitBadInput;
    ToolLog log(err);
    LinkBoard board;
    board.InitLayout(boardText, {1, 1}, {0, 0});
    PrintLink(board, from, to, out);
    return LevelTool::ExitOk;
}

int LevelCommands::Script(const std::string& boardText, const std::string& script, int steps, std::optional<int> seed,
                          std::ostream& out, std::ostream& err) {
    if (!Read(boardText, err)) return LevelTool::ExitBadInput;
    ToolLog log(err);
    LinkBoard board;
    board.InitLayout(boardText, {1, 1}, {0, 0});
    // Slots keep their addresses while they move, so a label follows its tile.
    std::unordered_map<const ILinkSlot*, int> labels;
    // Labels are fixed before the script is set up, so they name starting places: with col() 5,
    // the tile that began at (2,3) stays 13 wherever it goes.
    board.Walk([&](ILinkSlot* slot, int x, int y) { labels[slot] = x * board.col() + y; }, false);
    // Seeded before the script is set up, so that draws from MyRandom during setup and steps
    // repeat for the same seed.
    if (seed) NxaUtils::MyRandom::SetSeed(*seed);
    board.SetupBoardCommand(script);
    for (int k = 1; k <= steps; ++k) {
        const bool changed = board.CheckMoveCommand();
        board.Refresh(true, 0);
        out << "step " << k << ": " << (changed ? "true" : "false") << "\n";
        PrintGrid(
            board, [&](const ILinkSlot* slot) { return Occupied(slot) ? std::to_string(labels.at(slot)) : "."; }, out);
    }
    return LevelTool::ExitOk;
}

int LevelCommands::Check(const std::string& boardText, int pairs, std::optional<int> seed, std::ostream& out,
                         std::ostream& err) {
    const auto parsed = Read(boardText, err);
    if (!parsed) return LevelTool::ExitBadInput;
    ToolLog log(err);
    // Both generators are seeded before the pair count is drawn and the board dealt, so that one
    // seed repeats the whole deal.
    if (seed) {
        NxaUtils::MyRandom::SetSeed(*seed);
        NxaUtils::PlatformRandom::SetSeed(static_cast<std::uint32_t>(*seed));
    }
    // As the board manager: a pair count of 0 is a seeded pick of 4 to 7 pictures.
    if (pairs == 0) pairs = NxaUtils::MyRandom::Range(4, 8);
    LinkBoard board;
    board.Init(boardText, pairs, {1, 1}, {0, 0});
    board.Refresh(true, 0);

    auto twoChars = [](const ILinkSlot* slot) {
        if (!Occupied(slot)) return std::string(" .");
        // Pads to two characters so columns line up: 7 becomes " 7", 12 stays as it is and an
        // empty cell is " .".
        const std::string id = std::to_string(slot->GetMatchId());
        return id.size() < 2 ? " " + id : id;
    };
    PrintGrid(board, twoChars, out);
    out << "tiles: " << board.curCellCount() << "\n";
    out << "reshuffles: " << log.reshuffles() << "\n";

    // Starts from the warnings and errors logged while the board was built; an odd tile count and
    // a missing hint each add one. Any problem at all changes the exit status.
    int problems = log.problems();
    const int written = parsed->TileCount();
    if (written % 2 == 1) {
        ++problems;
        err << "problem: the board string has an odd number of tiles (" << written
            << "); the last one in column order is left empty\n";
    }
    const auto& hint = board.lastMatchableFirstSlots();
    if (hint) {
        const Vector2Int a = (*hint)[0]->GridPosition(), b = (*hint)[1]->GridPosition();
        out << "hint: " << Point(a) << ' ' << Point(b) << "\n";
        // Searches the hinted pair again to show its route, since the hint holds only the two
        // slots.
        PrintLink(board, a, b, out);
    } else {
        ++problems;
        out << "hint: none\n";
        err << "problem: no pair of tiles can be linked\n";
    }
    return problems > 0 ? LevelTool::ExitProblems : LevelTool::ExitOk;
}
