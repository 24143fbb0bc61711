/*
 * Turns a command line into one call of a level command and its result into an exit status. Run
 * declares the sub-commands with their options bound to local variables, rejects an unknown first
 * word, parses, and then hands the filled variables to the command that was chosen. Help goes to
 * out with status 0, while parse errors go to err as a single line with status 2. Exceptions
 * thrown by a command are caught at the end and become status 1.
 */
#include "level/LevelTool.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string_view>

#include "app/FiniteNumber.h"
#include "level/LevelCommands.h"
#include "level/LevelReport.h"
#include "level/LevelRowCheck.h"

namespace {

constexpr const char* kName = "pairpath-level";

// The empty filter makes CLI11 list the declared sub-commands; the call without an argument lists
// only those already parsed, and this runs before parsing.
bool IsSubcommand(const CLI::App& app, const std::string& name) {
    for (const CLI::App* sub : app.get_subcommands({})) {
        if (sub->get_name() == name) return true;
    }
    return false;
}

// "A-B" or "A", non-negative, A <= B.
bool ParseLevels(const std::string& text, int& first, int& last) {
    auto number = [](std::string_view t, int& value) {
        // Nine digits at most keep std::stoi from overflowing, as 999999999 still fits an int. The
        // digit test also shuts out signs and spaces, so stoi has nothing to throw on.
        if (t.empty() || t.size() > 9) return false;
        for (char c : t)
            if (c < '0' || c > '9') return false;
        value = std::stoi(std::string(t));
        return true;
    };
    const auto dash = text.find('-');
    if (dash == std::string::npos) {
        if (!number(text, first)) return false;
        last = first;
        return true;
    }
    const std::string_view all(text);
    // "3-12" gives 3 and 12. "9-3" fails on the order, "-5" on the empty piece before the dash,
    // and "1-2-3" because the second piece "2-3" is not all digits. On failure first or last may
    // already have been overwritten, so the caller must not use them.
    return number(all.substr(0, dash), first) && number(all.substr(dash + 1), last) && first <= last;
}

using app::kFinite;

}  // namespace

int LevelTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CLI::App app{
        "Board strings, link search and movement scripts of PairPath, without the game.\n"
        "A board string is WxH: followed by one character per cell in the order x*H+y, '0' empty.\n"
        "Exit status: 0 done, 1 problems found (check, validate) or a level timed out (simulate),\n"
        "2 unreadable board string, file or command line.",
        kName};
    // Exactly one sub-command is required, which is what lets several of them share the variables
    // below.
    app.require_subcommand(1);

    // CLI11 keeps references to these variables and writes to them in parse, so they must live
    // until the dispatch at the end. An option that is not given leaves its variable alone, so the
    // initial values are the defaults; the help texts repeat them and must be changed along with
    // them.
    std::string board, script;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int steps = 10, pairs = 4;
    // Optional, so that a run without --seed can be told from one with seed 0.
    std::optional<int> seed;

    CLI::App* match = app.add_subcommand("match",
                                         "Two-corner link search between two cells of the board exactly as given.\n"
                                         "Prints 'link: (x,y) (x,y) ...' (start, corners, end) or 'no link'.");
    match->add_option("BOARD", board, "board string")->required();
    match->add_option("X1", x1, "start column")->required();
    match->add_option("Y1", y1, "start row, 0 at the bottom")->required();
    match->add_option("X2", x2, "end column")->required();
    match->add_option("Y2", y2, "end row")->required();

    CLI::App* run =
        app.add_subcommand("script",
                           "Runs a movement script on the board exactly as given. Each tile is labelled with its\n"
                           "index x*H+y; after each step prints 'step K: true|false' and the grid, top row first,\n"
                           "'.' for an empty cell.");
    run->add_option("BOARD", board, "board string")->required();
    run->add_option("SCRIPT", script, "movement script, entries separated by ';'")->required();
    // A value outside the range is a parse error, so it ends with ExitBadInput before any step is
    // run.
    run->add_option("--steps", steps, "number of steps (default 10)")->check(CLI::Range(0, 1000000));
    run->add_option("--seed", seed, "seed of the shared random source (for \"random\")");

    CLI::App* check =
        app.add_subcommand("check",
                           "Deals the board as the game does and prints the match ids (two characters per cell,\n"
                           "top row first), the tile count, the reshuffles needed and the hint pair with its path.\n"
                           "Problems (odd tile count, no linkable pair, pair count out of range) give exit status 1.");
    check->add_option("BOARD", board, "board string")->required();
    // No range check here, unlike --steps: the help promises status 1 for a pair count out of
    // range, and a failed check at this point would give 2.
    check->add_option("--pairs", pairs, "number of pictures (default 4; 0 picks 4 to 7 as the game does)");
    check->add_option("--seed", seed, "seed of the shared random source and of the dealing, for a repeatable deal");

    std::string file;
    CLI::App* validate =
        app.add_subcommand("validate",
                           "Reads a level table with the game's CSV reader and level record and prints one line per\n"
                           "row: 'ok' or its problems (parse errors, odd tile counts, sizes beyond 10x16, pairs\n"
                           "outside 0..28, unknown script words, scripts that loop within a step, ids out of row\n"
                           "order), then a summary. Exit status 1 when any row or the table fails.");
    validate->add_option("FILE", file, "level table (CSV)")->required();

    std::string line;
    CLI::App* rowCheck =
        app.add_subcommand("row",
                           "Checks one level line as the board editor copies it, PAIRS<TAB>SCRIPT<TAB>BOARD, the way\n"
                           "validate checks a table row, and prints 'WxH tiles T pairs P: ok' or its problems.\n"
                           "Exit status 1 when it has problems, 2 when it is not three tab-separated pieces.");
    rowCheck->add_option("LINE", line, "the copied line (quote it: it holds tabs)")->required();

    std::string levels;
    float pace = 1.2f;
    CLI::App* simulate =
        app.add_subcommand("simulate",
                           "Plays levels of a table headless with the game's own board, tiles, timers, items and\n"
                           "scripts, linking the hinted pair at the given pace, and prints per level: id, size,\n"
                           "tiles, taps, reshuffles, hammer strikes, red packets offered, seconds of game time and\n"
                           "'cleared' or 'timeout'; then a summary. Exit status 1 when a level timed out.");
    simulate->add_option("FILE", file, "level table (CSV)")->required();
    simulate->add_option("--levels", levels, "ids A-B, or one id A (default: the whole table)");
    simulate->add_option("--seed", seed, "seed for a repeatable run (dealing, shuffles, hammer)");
    // A value has to pass both checks; otherwise parsing fails and no level is played.
    simulate->add_option("--pace", pace, "seconds per match, two taps (default 1.2)")
        ->check(kFinite)
        ->check(CLI::Range(0.05, 60.0));

    // The report and the sheet each have an Options object of their own, so an option given to one
    // cannot leak into the other. Options left out keep the values the struct starts with.
    LevelReport::Options report;
    CLI::App* reportCmd = app.add_subcommand(
        "report",
        "Writes DIR/index.html, a page that opens from the disk: every row pictured as the game deals it (the\n"
        "game's renderer and tile pictures, cut to the board), the bot's figures over --seeds deals per row\n"
        "(seconds, taps, reshuffles, hammer strikes, red packets, tightness, deals not cleared), plots drawn\n"
        "by gnuplot, and flags at the top: medians more than 2x a neighbour's, dead or looping scripts,\n"
        "deals not cleared in time, validate's problems. Rows run in parallel worker processes; a bar on\n"
        "the terminal shows rows done and time left. Exit status 1 when a plot or picture is missing.");
    reportCmd->add_option("FILE", report.table, "level table (CSV)")->required();
    reportCmd->add_option("--out", report.outDir, "folder of the page and its pictures")->required();
    reportCmd->add_option("--seeds", report.seeds, "deals per row (default 50)")->check(CLI::Range(1, 10000));
    reportCmd->add_option("--jobs", report.jobs, "worker processes (default: one per processor)")
        ->check(CLI::Range(1, 256));
    reportCmd->add_option("--pace", report.pace, "seconds per match, two taps (default 1.2)")
        ->check(kFinite)
        ->check(CLI::Range(0.05, 60.0));
    reportCmd->add_option("--beyond", report.beyond, "levels after the table's end to plot (default 200)")
        ->check(CLI::Range(0, 100000));
    reportCmd->add_option("--assets", report.assets, "assets folder (default: the one the game finds)");

    LevelReport::Options sheet;
    CLI::App* sheetCmd =
        app.add_subcommand("sheet",
                           "Writes one PNG of every row's board as the game deals it, in a grid with id, size, pair\n"
                           "count and script under each, for a quick look or a commit diff.");
    sheetCmd->add_option("FILE", sheet.table, "level table (CSV)")->required();
    // For the sheet this field holds the path of the PNG itself, not of a folder.
    sheetCmd->add_option("OUT", sheet.outDir, "the PNG to write")->required();
    sheetCmd->add_option("--shrink", sheet.shrink, "each board shrunk by this whole factor (default 4)")
        ->check(CLI::Range(1, 16));
    sheetCmd->add_option("--jobs", sheet.jobs, "worker processes (default: one per processor)")
        ->check(CLI::Range(1, 256));
    sheetCmd->add_option("--assets", sheet.assets, "assets folder (default: the one the game finds)");

    // Done before parsing so that a mistyped word gets a message naming the valid ones. A first
    // argument starting with '-' is left to the parser, so that --help works without a
    // sub-command, and an empty command line is left to it as well, where the required sub-command
    // is found missing. A new sub-command must be added to this text by hand.
    if (!args.empty() && !args[0].empty() && args[0][0] != '-' && !IsSubcommand(app, args[0])) {
        err << kName << ": unknown sub-command \"" << args[0]
            << "\"; use match, script, check, validate, row, simulate, report or sheet (see --help)\n";
        return ExitBadInput;
    }
    try {
        // CLI11's vector overload of parse takes arguments from the back, so it expects them in
        // reverse order.
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // Both help requests derive from ParseError in CLI11, so their handlers must stand before
        // the general one, or asking for help would end as bad input.
        out << app.help();
        return ExitOk;
    } catch (const CLI::CallForAllHelp&) {
        out << app.help("", CLI::AppFormatMode::All);
        return ExitOk;
    } catch (const CLI::ParseError& e) {
        std::string what = e.what();
        // Keeps the promise of one line per error, even when the parser's message has several.
        std::replace(what.begin(), what.end(), '\n', ' ');
        err << kName << ": " << what << " (see --help)\n";
        return ExitBadInput;
    }

    try {
        // Exactly one of the sub-commands was parsed, so the order of these tests does not matter.
        // The last return has no test and serves "check"; a new sub-command needs its own line
        // above it, or it would run Check instead.
        if (match->parsed()) return LevelCommands::Match(board, {x1, y1}, {x2, y2}, out, err);
        if (run->parsed()) return LevelCommands::Script(board, script, steps, seed, out, err);
        if (validate->parsed()) return LevelCommands::Validate(file, out, err);
        if (rowCheck->parsed()) return LevelRowCheck::Run(line, out, err);
        if (reportCmd->parsed()) return LevelReport::Report(report, out, err);
        if (sheetCmd->parsed()) return LevelReport::Sheet(sheet, out, err);
        if (simulate->parsed()) {
            // The range 0 to -1 is empty and stands for the whole table, the documented default
            // when --levels is missing. ParseLevels cannot produce it, as it takes no negative
            // numbers.
            int first = 0, last = -1;
            if (!levels.empty() && !ParseLevels(levels, first, last)) {
                err << kName << ": --levels wants A-B or A with 0 <= A <= B, not \"" << levels << "\"\n";
                return ExitBadInput;
            }
            return LevelCommands::Simulate(file, first, last, seed, pace, out, err);
        }
        return LevelCommands::Check(board, pairs, seed, out, err);
    } catch (const std::exception& e) {
        err << kName << ": " << e.what() << "\n";
        return ExitProblems;
    }
}
