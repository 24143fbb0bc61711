/*
 * Produces two things from a level table: a report folder with figures, flags and pictures, or a
 * single contact sheet. Each row is one RowPool task: RowAnswer packs the row's picture and played
 * deals into one string, and ReadAnswer unpacks it into the same row afterwards. Report runs
 * Collect, RaiseFlags and ReportPage::Write in that order, since the flags are worked out from the
 * collected deals and the page is written from the flagged result. Sheet asks for the same answers
 * without deals and hands the pictures to ContactSheet::Compose.
 */
#include "level/LevelReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>

#include "engine/core/FixedStepDriver.h"
#include "engine/media/sdl/OffscreenGraphics.h"
#include "engine/media/sdl/SdlImageCodec.h"
#include "engine/resources/AssetsFolder.h"
#include "level/BoardPicture.h"
#include "level/ContactSheet.h"
#include "level/LevelCommands.h"
#include "level/LevelSimulator.h"
#include "level/LevelTableCheck.h"
#include "level/LevelTool.h"
#include "level/ProgressBar.h"
#include "level/QuietEngineLog.h"
#include "level/ReportPage.h"
#include "level/RowPool.h"
#include "level/SimulatedScene.h"
#include "play/BoardManager.h"
#include "play/GameManager.h"
#include "play/GameSave.h"
#include "play/editor/BoardFigures.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kName = "pairpath-level";
// Deals of the board model a script is watched over.
constexpr int kScriptDeals = 5;

// A worker's answer: text lines, then after a NUL the raw RGBA pixels of the picture, if any.
std::string RowAnswer(const std::string& csv, const LevelReport::Options& options, const LevelReport::Row& row,
                      bool playDeals, std::unique_ptr<engine::sdl::OffscreenGraphics>& graphics) {
    std::ostringstream text;
    std::string pixels;
    // Created by the first row that needs it and kept through the caller's pointer, so later calls
    // with the same pointer reuse it.
    if (!graphics) graphics = std::make_unique<engine::sdl::OffscreenGraphics>();
    std::ostringstream quiet;
    if (graphics->ok()) {
        if (auto picture = BoardPicture::Render(csv, row.id, quiet)) {
            // The size goes into the text because the pixels after the NUL are bare bytes: a 2 x 3
            // picture writes "picture 2 3" and then 24 bytes there. Without a picture the line is
            // left out and nothing follows the NUL.
            text << "picture " << picture->width << ' ' << picture->height << "\n";
            pixels.assign(picture->pixels.begin(), picture->pixels.end());
        }
    }
    if (playDeals) {
        LevelSimulator::Options o;
        // Only this row is played, over options.seeds deals from the fixed seed 0, so a row's
        // deals do not depend on which worker takes it or on the order of the rows.
        o.first = o.last = row.id;
        o.seed = 0;
        o.deals = options.seeds;
        o.seedEachStart = true;
        o.pace = options.pace;
        std::ostringstream lines, problems;
        const auto results = LevelSimulator::Run(csv, o, lines, problems);
        for (const auto& r : results) {
            if (r.id != row.id) continue;
            // ReadAnswer reads these fields by position, so both lists have to change together.
            text << "deal " << r.seconds << ' ' << r.taps << ' ' << r.reshuffles << ' ' << r.hammers << ' '
                 << r.redpackets << ' ' << r.tightest << ' ' << r.cleared << ' ' << r.played << "\n";
        }
        // The script is watched only on boards with a positive, even number of tiles; otherwise
        // its step and move counts keep their defaults.
        if (!row.script.empty() && row.tiles > 0 && row.tiles % 2 == 0) {
            BoardFigures model;
            model.Start(row.board, row.script, row.pairs, kScriptDeals);
            model.Step(std::chrono::hours(1));
            int steps = 0, moves = 0;
            for (const auto& d : model.deals()) steps += d.matches, moves += d.moves;
            text << "script " << steps << ' ' << moves << "\n";
        }
    }
    std::string answer = text.str();
    // The text above is made of plain words and numbers, so the first NUL in the answer is this
    // separator, even though the pixels may hold zero bytes too.
    answer.push_back('\0');
    answer += pixels;
    return answer;
}

// The row the game plays at each level from the table's end on.
std::string BeyondAnswer(const std::string& csv, const std::vector<LevelReport::Row>& rows, int count) {
    QuietEngineLog log;
    SimulatedScene scene(csv);
    engine::FixedStepDriver(LevelSimulator::kFrameStep).RunFrames(1);
    std::ostringstream text;
    // Levels are numbered from 0 here, so the row count is the first level past the end: 40 rows
    // and a count of 3 try levels 40, 41 and 42.
    const int first = static_cast<int>(rows.size());
    for (int level = first; level < first + count; ++level) {
        GameSave::Data().level = level;
        scene.game().StartGame();
        const auto& board = scene.board().board;
        std::string script;
        const auto& words = board.commandList();
        // Rebuilds the script text from the board's command words, leaving out the first and
        // joining the rest with ";", to compare it with the table's script.
        for (size_t i = 1; i < words.size(); ++i) script += (i > 1 ? ";" : "") + words[i];
        int found = -1;
        // Several rows may share a board, so the script decides between them. If rows 3 and 7 have
        // the board, a script equal to row 7's gives 7, and one that fits neither gives 3, the
        // first with that board. Without any such board the line is -1.
        for (const auto& row : rows) {
            if (row.board != board.curBoardData()) continue;
            if (found < 0) found = row.index;
            if (row.script == script) {
                found = row.index;
                break;
            }
        }
        text << found << "\n";
    }
    return text.str();
}

void ReadAnswer(const std::string& answer, LevelReport::Row& row, engine::Texture* picture) {
    // An empty answer has no NUL and no words, so the row is left without a picture and without
    // deals.
    const size_t end = answer.find('\0');
    std::istringstream in(answer.substr(0, end));
    for (std::string word; in >> word;) {
        if (word == "picture") {
            int w = 0, h = 0;
            in >> w >> h;
            const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
            // The picture counts only when exactly width * height * 4 bytes follow the NUL; a
            // cut-off answer leaves the row unpictured. Passing a null picture still sets pictured
            // but copies no pixels.
            if (end != std::string::npos && answer.size() - end - 1 == bytes) {
                row.pictured = true;
                if (picture) {
                    picture->width = w, picture->height = h;
                    picture->pixels.assign(answer.begin() + static_cast<std::ptrdiff_t>(end + 1), answer.end());
                }
            }
        } else if (word == "deal") {
            LevelReport::Deal d;
            in >> d.seconds >> d.taps >> d.reshuffles >> d.hammers >> d.redpackets >> d.tightest >> d.cleared >>
                d.played;
            row.deals.push_back(d);
        } else if (word == "script") {
            in >> row.scriptSteps >> row.scriptMoves;
        }
    }
}

// The table's rows as validate reads them.
std::vector<LevelReport::Row> RowsOf(const LevelTableCheck::Report& check) {
    std::vector<LevelReport::Row> rows;
    for (size_t i = 0; i < check.rows.size(); ++i) {
        const auto& r = check.rows[i];
        LevelReport::Row row;
        // index is the position in the table and id the level's own number; BeyondAnswer reports
        // the first, while pictures and messages use the second. Deals, script counts and flags
        // are filled in later.
        row.index = static_cast<int>(i);
        row.id = r.id;
        row.size = r.size;
        row.tiles = r.tiles;
        row.pairs = r.pairs;
        row.board = r.board;
        row.script = r.script;
        row.problems = r.problems;
        row.scriptLoops = r.scriptLoops;
        rows.push_back(row);
    }
    return rows;
}

std::string Fixed(float value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    return text;
}

}  // namespace

// Interpolates between the two nearest sorted times, with q from 0 to 1. Times of 10, 20 and 40 at
// q 0.9 give position 1.8, so 20 + 20 * 0.8 = 36. Deals that were played but timed out count with
// their seconds, deals that never started do not, and without any played deal the result is 0.
float LevelReport::Row::Quantile(float q) const {
    std::vector<float> s;
    for (const Deal& d : deals)
        if (d.played) s.push_back(d.seconds);
    if (s.empty()) return 0;
    std::sort(s.begin(), s.end());
    const float at = q * static_cast<float>(s.size() - 1);
    // hi is held at the last element, so q = 1 does not read past the end.
    const size_t lo = static_cast<size_t>(std::floor(at)), hi = std::min(s.size() - 1, lo + 1);
    return s[lo] + (s[hi] - s[lo]) * (at - static_cast<float>(lo));
}

float LevelReport::Row::MeanReshuffles() const {
    int n = 0, sum = 0;
    for (const Deal& d : deals)
        if (d.played) ++n, sum += d.reshuffles;
    // Without a played deal the mean is given as 0, which also avoids dividing by zero.
    return n > 0 ? static_cast<float>(sum) / static_cast<float>(n) : 0;
}

int LevelReport::Row::MedianTightness() const {
    std::vector<int> t;
    for (const Deal& d : deals)
        if (d.played) t.push_back(d.tightest);
    if (t.empty()) return 0;
    std::sort(t.begin(), t.end());
    // An even count takes the upper of the two middle values without averaging: 1, 3, 5 and 9 give
    // 5, so the result is a value that some deal had.
    return t[t.size() / 2];
}

// Deals that never started are counted here too when they are not cleared; RaiseFlags subtracts
// them to get the real timeouts.
int LevelReport::Row::Timeouts() const {
    return static_cast<int>(std::count_if(deals.begin(), deals.end(), [](const Deal& d) { return !d.cleared; }));
}

LevelReport::Result LevelReport::Collect(const std::string& csvText, const Options& options,
                                         const std::string& picturesDir, bool playDeals, std::ostream& err) {
    Result result;
    const auto check = LevelTableCheck::Check(csvText);
    result.tableProblems = check.tableProblems;
    result.rows = RowsOf(check);
    const int rows = static_cast<int>(result.rows.size());
    // Needs at least one row to compare with, and is left out when no deals are played.
    const bool beyond = playDeals && options.beyond > 0 && rows > 0;

    std::unique_ptr<engine::sdl::OffscreenGraphics> graphics;
    // Holds result.rows by reference, so the rows must not be added, removed or moved while the
    // pool runs.
    const RowPool::Work work = [&](int task) {
        return RowAnswer(csvText, options, result.rows[static_cast<size_t>(task)], playDeals, graphics);
    };
    const int jobs = options.jobs > 0 ? options.jobs : RowPool::DefaultJobs();
    ProgressBar bar(stderr, "rows");
    const auto started = std::chrono::steady_clock::now();
    const auto answers = RowPool::Run(rows, jobs, work, &bar, &result.lostTasks);
    bar.Finish();
    // Lets go of any graphics made through this pointer before BeyondAnswer builds its own scene.
    graphics.reset();
    // Starts of levels only, no play: quick enough here once the workers are done.
    const std::string replayed = beyond ? BeyondAnswer(csvText, result.rows, options.beyond) : std::string();
    // Covers the pool and the levels past the end, but not the writing of the pictures below.
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (result.lostTasks > 0) err << kName << ": " << result.lostTasks << " rows were lost with their worker\n";

    // Answers are matched to rows by task number, whatever order the workers finish in.
    for (int i = 0; i < rows; ++i) {
        Row& row = result.rows[static_cast<size_t>(i)];
        engine::Texture picture;
        ReadAnswer(answers[static_cast<size_t>(i)], row, &picture);
        if (row.pictured && !picturesDir.empty()) {
            // Only the file name is kept, relative to picturesDir. When saving fails, both the
            // name and pictured are reset, so no later step refers to a picture that was not
            // written. With an empty picturesDir the row stays pictured but has no file name.
            row.picture = "row-" + std::to_string(row.id) + ".png";
            if (!engine::sdl::SdlImageCodec::SavePng(picture, fs::path(picturesDir) / row.picture)) {
                err << kName << ": cannot write " << (fs::path(picturesDir) / row.picture).string() << "\n";
                row.picture.clear();
                row.pictured = false;
            }
        }
    }
    if (beyond) {
        std::istringstream in(replayed);
        for (int index; in >> index;) result.beyondRows.push_back(index);
    }
    return result;
}

// Needs the rows in table order with their deals already read, since each row is compared with its
// neighbours. Flags mark what needs attention, notes only what is worth a look. Both lists are
// cleared first, so a second call does not double them.
void LevelReport::RaiseFlags(Result& result) {
    auto& rows = result.rows;
    for (size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        row.flags.clear();
        row.notes.clear();
        for (const std::string& p : row.problems) row.flags.push_back("validate: " + p);
        const int notPlayed = static_cast<int>(
            std::count_if(row.deals.begin(), row.deals.end(), [](const Deal& d) { return !d.played; }));
        // A row that never starts has no times or script figures to judge, so this one flag
        // replaces the checks that follow; the validate problems above are kept.
        if (!row.deals.empty() && notPlayed == static_cast<int>(row.deals.size())) {
            row.flags.push_back("the game does not start it");
            continue;
        }
        // With 5 deals, 1 of them never started and 2 out of time, Timeouts() is 3 and late is 2.
        const int late = row.Timeouts() - notPlayed;
        if (late > 0)
            row.flags.push_back(std::to_string(late) + " of " + std::to_string(row.deals.size()) +
                                " deals not cleared within the timer");
        if (!row.script.empty()) {
            if (row.scriptLoops) {
                row.flags.push_back("dead script: it loops within a step");
            } else if (row.scriptSteps > 0 && row.scriptMoves == 0) {
                row.flags.push_back("dead script: the board never changed over " + std::to_string(row.scriptSteps) +
                                    " steps");
            } else if (row.scriptMoves <= kScriptDeals && row.scriptSteps >= 4 * kScriptDeals) {
                row.notes.push_back("script barely moves: tiles moved in " + std::to_string(row.scriptMoves) + " of " +
                                    std::to_string(row.scriptSteps) +
                                    " steps (its entries run once; \"restart\" or \"keep\" repeats them)");
            }
        }
        const float median = row.MedianSeconds();
        auto jump = [&](const Row& other, const char* which) {
            const float m = other.MedianSeconds();
            // A neighbour whose median is not above 0 is skipped, which also keeps the ratio below
            // defined. Only the slower row is flagged: 30 s beside 10 s reads "3.0x" if kJumpRatio
            // is below 3, while the 10 s row gets nothing.
            if (other.deals.empty() || m <= 0 || median <= kJumpRatio * m) return;
            row.flags.push_back("jump: median " + Fixed(median, 1) + " s is " + Fixed(median / m, 1) + "x " + which +
                                " (id " + std::to_string(other.id) + ", " + Fixed(m, 1) + " s)");
        };
        if (!row.deals.empty()) {
            // The first and last rows have one neighbour; a row slower than both gets two flags.
            if (i > 0) jump(rows[i - 1], "the row before");
            if (i + 1 < rows.size()) jump(rows[i + 1], "the row after");
        }
    }
}

int LevelReport::Report(const Options& options, std::ostream& out, std::ostream& err) {
    const auto text = LevelCommands::ReadFile(options.table, err);
    if (!text) return LevelTool::ExitBadInput;
    std::error_code ec;
    const fs::path dir(options.outDir);
    // The error code is not looked at, because the check below decides: a folder that already
    // exists is as good as a new one.
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir, ec)) {
        err << kName << ": cannot make the folder \"" << options.outDir << "\"\n";
        return LevelTool::ExitBadInput;
    }
    // Set before Collect starts the workers, since they draw from these assets.
    if (!options.assets.empty()) engine::AssetsFolder::SetOverride(options.assets);
    Result result = Collect(*text, options, dir.string(), true, err);
    RaiseFlags(result);
    const bool written = ReportPage::Write(result, options, dir, err);
    int flagged = 0, noted = 0;
    for (const Row& r : result.rows) flagged += r.flags.empty() ? 0 : 1, noted += r.notes.empty() ? 0 : 1;
    out << "report: " << result.rows.size() << " rows, " << options.seeds << " deals each, " << flagged << " flagged, "
        << noted << " worth a look, in " << Fixed(static_cast<float>(result.seconds), 1)
        << " s: " << (dir / "index.html").string() << "\n";
    // Flags are listed one by one, while notes appear only in the total above.
    for (const Row& r : result.rows)
        for (const std::string& f : r.flags) out << "  id " << r.id << ": " << f << "\n";
    // Flagged rows leave the status at ExitOk; only a page that could not be written makes the
    // report fail.
    if (!written) return LevelTool::ExitProblems;
    return LevelTool::ExitOk;
}

int LevelReport::Sheet(const Options& options, std::ostream& out, std::ostream& err) {
    const auto text = LevelCommands::ReadFile(options.table, err);
    if (!text) return LevelTool::ExitBadInput;
    if (!options.assets.empty()) engine::AssetsFolder::SetOverride(options.assets);
    const auto check = LevelTableCheck::Check(*text);
    // The pictures come back whole from the workers; only the sheet is written.
    Options o = options;
    {
        std::unique_ptr<engine::sdl::OffscreenGraphics> graphics;
        std::vector<Row> rows = RowsOf(check);
        std::vector<ContactSheet::Cell> cells(rows.size());
        // Deals are not played here, so each answer holds at most a picture.
        const RowPool::Work work = [&](int task) {
            return RowAnswer(*text, o, rows[static_cast<size_t>(task)], false, graphics);
        };
        ProgressBar bar(stderr, "boards");
        int lost = 0;
        const auto answers = RowPool::Run(static_cast<int>(rows.size()), o.jobs > 0 ? o.jobs : RowPool::DefaultJobs(),
                                          work, &bar, &lost);
        bar.Finish();
        for (size_t i = 0; i < rows.size(); ++i) {
            // cells has its final size already, so each picture can be read straight into its
            // cell. A row without a picture keeps an empty one, and Compose then draws only its
            // caption.
            ReadAnswer(answers[i], rows[i], &cells[i].picture);
            // Reads as id, size, pairs and the first 14 characters of the script, which keeps long
            // scripts from filling the narrow cell.
            cells[i].caption = std::to_string(rows[i].id) + "  " + rows[i].size + "  p" +
                               std::to_string(rows[i].pairs) +
                               (rows[i].script.empty() ? "" : "  " + rows[i].script.substr(0, 14));
        }
        // Made only after the pool has finished, to supply the caption font; if it has no fonts,
        // Compose leaves the captions out.
        engine::sdl::OffscreenGraphics fonts;
        const engine::Texture sheet = ContactSheet::Compose(cells, options.shrink, fonts.fonts());
        // For a sheet, outDir is the path of the PNG file itself, not a folder.
        if (!engine::sdl::SdlImageCodec::SavePng(sheet, options.outDir)) {
            err << kName << ": cannot write \"" << options.outDir << "\"\n";
            return LevelTool::ExitBadInput;
        }
        int missing = 0;
        for (const Row& r : rows) missing += r.pictured ? 0 : 1;
        out << "sheet: " << rows.size() << " boards, " << sheet.width << " x " << sheet.height << ": " << options.outDir
            << "\n";
        // The sheet has been written by now, gaps included; missing boards only change the exit
        // status.
        if (missing > 0) {
            err << kName << ": " << missing << " boards could not be pictured\n";
            return LevelTool::ExitProblems;
        }
    }
    return LevelTool::ExitOk;
}
