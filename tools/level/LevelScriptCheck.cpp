#include "level/LevelScriptCheck.h"

#include <set>
#include <string_view>
#include <tuple>

#include "foundation/log/CoreLog.h"
#include "linkboard/BoardString.h"
#include "linkboard/LinkBoard.h"
#include "linkboard/ParseIntOrZero.h"
#include "linkboard/SplitText.h"

namespace {

using NxaUtils::CoreLog;

const std::set<std::string, std::less<>> kWords{
    "up",     "down",  "left", "right", "move",    "align",    "mirror",     "flip",
    "rotate", "clear", "wait", "keep",  "restart", "vertical", "horizontal", "random",
};

// The board reads a parameter that does not parse as 0; in a table that is a typing slip.
bool IsWholeNumber(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    // Beyond the range of an int the board reads 0 as well.
    return text.size() < 10 || LinkSystem::ParseIntOrZero(text) != 0;
}

// Short and on one line: a broken quote can put the rest of the table into one script.
std::string Quoted(std::string_view text) {
    constexpr size_t kShown = 40;
    std::string quoted = "\"";
    for (char c : text.substr(0, kShown)) {
        if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\r') {
            quoted += "\\r";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            quoted += '?';
        } else {
            quoted += c;
        }
    }
    if (text.size() > kShown) quoted += "...";
    return quoted + "\"";
}

bool MovesTiles(std::string_view entry, bool square) {
    static const std::set<std::string, std::less<>> kMoving{
        "up", "down", "left", "right", "move", "align", "mirror", "flip", "rotate", "vertical", "horizontal", "random"};
    const std::string_view word = entry.substr(0, entry.find(','));
    return kMoving.contains(word) && (word != "rotate" || square);
}

struct StepsRun {
    bool looped = false;
    int silentMove = 0;  // first step that moved tiles but reported no change; 0 for none
};

std::vector<const LinkSystem::ILinkSlot*> Arrangement(const LinkSystem::LinkBoard& board) {
    std::vector<const LinkSystem::ILinkSlot*> cells;
    for (const auto& column : board.slotList()) cells.insert(cells.end(), column.begin(), column.end());
    return cells;
}

// Runs the script on the layout until its state at the start of a step repeats (from then on it
// only does what it has done before).
StepsRun RunSteps(const std::string& script, const std::string& boardText) {
    StepsRun run;
    CoreLog::Sink previous = CoreLog::SetSink([&](CoreLog::Level level, std::string_view text) {
        if (level == CoreLog::Level::Warning && text.find("command script loops") != std::string_view::npos)
            run.looped = true;
    });
    LinkSystem::LinkBoard board;
    board.InitLayout(boardText, {1, 1}, {0, 0});
    board.SetupBoardCommand(script);
    std::set<std::tuple<std::string, int, bool, int>> seen;
    for (int step = 1; step <= LevelScriptCheck::MaxSteps && !run.looped; ++step) {
        if (!seen.emplace(board.currentCommand(), board.currentCommandIndex(), board.currentKeepCommand(),
                          board.commandWaitCount())
                 .second)
            break;
        const auto before = Arrangement(board);
        const int indexBefore = board.currentCommandIndex();
        const bool reported = board.CheckMoveCommand();
        // The tiles may happen to be where the entry would put them, so the entry counts as well.
        const bool moved = Arrangement(board) != before ||
                           (board.currentCommandIndex() != indexBefore &&
                            board.currentCommandIndex() < static_cast<int>(board.commandList().size()) &&
                            MovesTiles(board.currentCommand(), board.row() == board.col()));
        if (!reported && moved && run.silentMove == 0) run.silentMove = step;
    }
    CoreLog::SetSink(std::move(previous));
    return run;
}

}  // namespace

LevelScriptCheck::Result LevelScriptCheck::Check(const std::string& script, const LinkSystem::BoardString& board,
                                                 const std::string& boardText) {
    Result result;
    if (script.empty()) return result;
    const bool square = board.width() == board.height();
    for (std::string_view entry : LinkSystem::SplitText(script, ';')) {
        if (entry.empty()) continue;  // a step that does nothing, as a trailing ';' gives
        const std::vector<std::string_view> words = LinkSystem::SplitText(entry, ',');
        const std::string_view word = words[0];
        if (!kWords.contains(word)) {
            result.problems.push_back("unknown script word " + Quoted(word) + " in " + Quoted(entry));
            continue;
        }
        for (size_t i = 1; i < words.size() && i < 3; ++i)
            if (!IsWholeNumber(words[i]))
                result.problems.push_back("parameter " + Quoted(words[i]) + " of " + Quoted(entry) +
                                          " is not a whole number");
        if (words.size() > 3) result.notes.push_back(Quoted(entry) + " has words beyond two parameters");
        if (word == "rotate") {
            const int degrees = words.size() > 1 ? LinkSystem::ParseIntOrZero(words[1]) : 0;
            if (degrees % 90 != 0) result.problems.push_back(Quoted(entry) + ": degrees must be a multiple of 90");
            if (!square)
                result.notes.push_back(Quoted(entry) + " does nothing on a " + std::to_string(board.width()) + "x" +
                                       std::to_string(board.height()) + " board");
        }
    }
    const StepsRun run = RunSteps(script, boardText);
    result.loops = run.looped;
    if (run.looped) result.problems.push_back("script loops within one step");
    // The board looks for a move before it records where the tiles went after such a step, so it
    // can miss that none is left and not reshuffle.
    if (run.silentMove > 0)
        result.notes.push_back("step " + std::to_string(run.silentMove) +
                               " moves tiles without reporting it (an entry run by \"restart\" or after"
                               " \"wait,0\"); the board may be left without a move");
    return result;
}
