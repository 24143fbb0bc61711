/*
 * Writes the level report as one HTML page with its plots inside it. Write first has PlotScript
 * save the data files and build the gnuplot commands, then RunGnuplot draws the plots in a child
 * process, and last the page is put together from the results and the drawn files. The steps
 * depend on this order, since the SVG text is copied into the page. A plot that fails does not
 * stop the page: a placeholder takes its spot and Write returns false.
 */
#include "level/ReportPage.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Time.h"
#include "level/BoardPicture.h"
#include "level/LevelSimulator.h"
#include "play/GameManager.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kName = "pairpath-level";
constexpr const char* kPlotFolder = "plots";

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

bool WriteText(const fs::path& file, const std::string& text, std::ostream& err) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    // Closing flushes the buffer, so a write that fails only at that point, as on a full disk,
    // still shows in the test below.
    out.close();
    if (!out) {
        err << kName << ": cannot write " << file.string() << "\n";
        return false;
    }
    return true;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    // A file that cannot be opened yields an empty string, which InlineSvg passes on as a missing
    // plot.
    text << in.rdbuf();
    return text.str();
}

// One entry per figure on the page. The file names must match the "set output" names in
// PlotScript: Write deletes, reads and captions the plots by this list, so a name that differs
// would show up as a missing plot.
struct Plot {
    const char* file;
    const char* caption;
};
constexpr Plot kPlots[] = {
    {"difficulty.svg",
     "Seconds to clear by level: box from the first to the third quartile, the dark bar the "
     "median, whiskers the fastest and slowest deal; flagged rows marked."},
    {"reshuffles.svg", "Reshuffles per deal (mean) and tightness (median of the fewest linkable pairs met) by level."},
    {"sizes.svg", "Board sizes: how many rows use each."},
    {"beyond.svg",
     "The levels after the table's end, in the order the game replays rows, with the median seconds "
     "and quartiles of the row each plays."},
};

// The data files and the script; the plots are written beside them.
std::string PlotScript(const LevelReport::Result& result, const fs::path& dir, std::ostream& err, bool& ok) {
    // Rows without deals stay out of rows.dat but still count towards the board sizes. The columns
    // of rows.dat are id, fastest, first quartile, median, third quartile, slowest, mean
    // reshuffles and median tightness; the plot commands below pick them by number, so a new
    // column belongs at the end.
    std::ostringstream rows, flagged, sizes, beyond;
    std::map<std::pair<int, std::string>, int> sizeCount;  // ordered by cells
    for (const auto& r : result.rows) {
        if (!r.deals.empty())
            rows << r.id << ' ' << r.Quantile(0) << ' ' << r.Quantile(0.25f) << ' ' << r.Quantile(0.5f) << ' '
                 << r.Quantile(0.75f) << ' ' << r.Quantile(1) << ' ' << r.MeanReshuffles() << ' ' << r.MedianTightness()
                 << "\n";
        if (!r.flags.empty()) flagged << r.id << ' ' << r.MedianSeconds() << "\n";
        int w = 0, h = 0;
        // A size that does not read as two numbers, such as "-", is left out. The key starts with
        // the cell count, so "2x10" (20 cells) comes before "10x16" (160), which sorting by text
        // alone would turn around.
        if (std::sscanf(r.size.c_str(), "%dx%d", &w, &h) == 2) ++sizeCount[{w * h, r.size}];
    }
    int i = 0;
    // The first column is only the bar's position; the quoted size becomes its label through
    // xtic(2).
    for (const auto& [key, count] : sizeCount) sizes << i++ << " \"" << key.second << "\" " << count << "\n";
    // Ids count from 0, so the first level after the table has the number of rows as its id: with
    // 124 rows, entry k = 0 is level 124 and k = 3 is level 127.
    const int first = static_cast<int>(result.rows.size());
    for (size_t k = 0; k < result.beyondRows.size(); ++k) {
        const int index = result.beyondRows[k];
        // An entry that points outside the table or at a row without deals leaves a gap in the
        // plot, while the levels after it keep their numbers.
        if (index < 0 || index >= first) continue;
        const auto& r = result.rows[static_cast<size_t>(index)];
        if (r.deals.empty()) continue;
        beyond << first + static_cast<int>(k) << ' ' << r.MedianSeconds() << ' ' << r.Quantile(0.25f) << ' '
               << r.Quantile(0.75f) << ' ' << r.id << "\n";
    }
    // Stops at the first file that cannot be written, so err gets one message; Write then skips
    // gnuplot.
    ok = WriteText(dir / "rows.dat", rows.str(), err) && WriteText(dir / "flagged.dat", flagged.str(), err) &&
         WriteText(dir / "sizes.dat", sizes.str(), err) && WriteText(dir / "beyond.dat", beyond.str(), err);

    std::ostringstream gp;
    // The file names in the script are bare, because RunGnuplot starts gnuplot inside the folder
    // that holds the data.
    gp << "set terminal svg size 960,380 dynamic font 'sans,12' background '#fffaf0'\n"
          "set grid ytics lc rgb '#dddddd'\n"
          "set key top left opaque\n"
          "set style fill solid 0.35 border\n"
          "set boxwidth 0.7 absolute\n";
    // Gnuplot cannot work out axis ranges from an empty data file, so each plot has a branch that
    // draws an empty panel with fixed ranges. That still produces the SVG file, and the page does
    // not count the plot as missing.
    const bool haveRows = !rows.str().empty();
    gp << "set output 'difficulty.svg'\n"
          "set title 'Difficulty curve: seconds to clear at the bot pace, per level'\n"
          "set xlabel 'level id'\nset ylabel 'seconds'\n";
    if (haveRows) {
        // Candlesticks take x, box bottom, whisker bottom, whisker top and box top, hence the
        // column order 1:3:2:6:5. The second pass uses the median for all four heights, which
        // flattens the box into a bar.
        gp << "plot 'rows.dat' using 1:3:2:6:5 with candlesticks whiskerbars lc rgb '#c0392b' title 'quartiles and "
              "extremes', '' using 1:4:4:4:4 with candlesticks lw 2 lc rgb '#641e16' title 'median'";
        // Left out when no row is flagged, as the file would have no points to draw.
        if (!flagged.str().empty())
            gp << ", 'flagged.dat' using 1:2 with points pt 7 ps 1.2 lc rgb '#e67e22' title 'flagged'";
        gp << "\n";
        // All plots share one gnuplot session, so settings carry over. The second axis and the
        // fixed lower bound set for this plot are undone at its end, before the next plot starts.
        gp << "set output 'reshuffles.svg'\n"
              "set title 'Reshuffles and tightness per level'\n"
              "set ylabel 'reshuffles per deal (mean)'\nset y2label 'fewest linkable pairs (median)'\n"
              "set ytics nomirror\nset y2tics\nset yrange [0:*]\nset y2range [0:*]\n"
              "plot 'rows.dat' using 1:7 with impulses lw 4 lc rgb '#2e86c1' title 'reshuffles', "
              "'' using 1:8 axes x1y2 with linespoints pt 7 ps 0.5 lc rgb '#1e8449' title 'tightness'\n"
              "unset y2tics\nunset y2label\nset ytics mirror\nset autoscale y\n";
    } else {
        gp << "set label 'no deals played' at graph 0.5, 0.5 center\nplot [0:1][0:1] NaN notitle\n"
              "set output 'reshuffles.svg'\nplot [0:1][0:1] NaN notitle\nunset label\n";
    }
    gp << "set output 'sizes.svg'\n"
          "set title 'Board sizes'\nset xlabel 'width x height'\nset ylabel 'rows'\n"
          "set xtics rotate by -45\nset yrange [0:*]\n";
    if (!sizes.str().empty()) {
        gp << "plot 'sizes.dat' using 1:3:xtic(2) with boxes lc rgb '#b9770e' notitle\n";
    } else {
        gp << "plot [0:1][0:1] NaN notitle\n";
    }
    // Undoes the slanted labels and the y range of the size plot before the next one is drawn.
    gp << "set xtics norotate\nset autoscale\n"
          "set output 'beyond.svg'\n"
          "set title 'Beyond the table: the first levels a player meets after its last row'\n"
          "set xlabel 'level id'\nset ylabel 'seconds (median of the row played)'\n";
    if (!beyond.str().empty()) {
        // The error bars use level, median and the two quartiles; the fifth column, the id of the
        // replayed row, is there for reading the file and is not plotted.
        gp << "plot 'beyond.dat' using 1:2:3:4 with yerrorbars pt 7 ps 0.6 lc rgb '#7d3c98' title 'median and "
              "quartiles'\n";
    } else {
        gp << "plot [0:1][0:1] NaN notitle\n";
    }
    return gp.str();
}

// The SVG element of a plot file, without the XML prologue before it.
std::string InlineSvg(const fs::path& file) {
    const std::string text = ReadText(file);
    // An XML prologue may stand only at the start of a document, so it has to go before the SVG
    // can sit inside the page. An empty result tells Write that the plot is missing.
    const size_t at = text.find("<svg");
    return at == std::string::npos ? std::string() : text.substr(at);
}

}  // namespace

// Works on one character at a time, so the ampersands it adds are not escaped again. Both kinds of
// quotes are replaced as well, because the result is also used inside attribute values such as the
// picture's src. Bytes of UTF-8 text outside ASCII pass through unchanged.
std::string ReportPage::Escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

bool ReportPage::RunGnuplot(const fs::path& dir, const std::string& script, std::ostream& err) {
    if (!WriteText(dir / "plots.gp", script, err)) return false;
    std::error_code ec;
    // Made absolute before the fork, since the child changes folder before it opens the log and a
    // relative path would then point elsewhere. The message to the user names the same path.
    const std::string log = fs::absolute(dir / "gnuplot.log", ec).string();
    const std::string folder = dir.string();
    // The child gets a copy of the stdio buffers; emptying them first means no pending output
    // exists twice.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        err << kName << ": cannot start gnuplot\n";
        return false;
    }
    if (pid == 0) {
        // Relative names only: the folder's own name never reaches gnuplot's command language.
        if (chdir(folder.c_str()) != 0) _exit(126);
        // Both output streams of gnuplot go to the log. If it cannot be opened, gnuplot still runs
        // and writes to the streams it inherited.
        const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) dup2(fd, 2), dup2(fd, 1);
        execlp("gnuplot", "gnuplot", "plots.gp", static_cast<char*>(nullptr));
        // Reached only when execlp fails; 127 is what the parent reads as "not installed", while
        // 126 above falls under the general failure message. Using _exit ends the child without
        // running the parent's exit handlers or destructors.
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // A signal can interrupt the wait while the child is still running, so only that case
        // tries again.
        if (errno != EINTR) return false;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
        err << kName << ": gnuplot is not installed (Debian package gnuplot-nox); the page has no plots\n";
    } else {
        err << kName << ": gnuplot failed; see " << log << "\n";
    }
    return false;
}

bool ReportPage::Write(const LevelReport::Result& result, const LevelReport::Options& options, const fs::path& dir,
                       std::ostream& err) {
    std::error_code ec;
    const fs::path plots = dir / kPlotFolder;
    // The error code is not read: if the folder cannot be made, writing the first data file into
    // it fails and reports that.
    fs::create_directories(plots, ec);
    bool ok = true;
    const std::string script = PlotScript(result, plots, err, ok);
    // Clears the plots of an earlier run, so that one gnuplot fails to draw now is not replaced by
    // an old picture under new figures. Files that do not exist are no error here.
    for (const Plot& p : kPlots) fs::remove(plots / p.file, ec);
    const bool plotted = ok && RunGnuplot(plots, script, err);

    int flagged = 0, timeouts = 0, deals = 0;
    for (const auto& r : result.rows) {
        flagged += r.flags.empty() ? 0 : 1;
        for (const auto& d : r.deals) ++deals, timeouts += d.cleared ? 0 : 1;
    }
    std::ostringstream html;
    html << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
            "<title>PairPath level report: "
         << Escape(fs::path(options.table).filename().string())
         << "</title>\n<style>\n"
            "body{font-family:sans-serif;margin:24px;background:#fffaf0;color:#2c1a12}\n"
            "h1{margin:0 0 4px}h2{margin-top:32px;border-bottom:2px solid #c0392b}\n"
            ".note{color:#6e4b3a;max-width:980px}\n"
            "#flags li{margin:2px 0}#flags a{color:#a93226;font-weight:bold}\n"
            "figure{margin:12px 0 24px}figure svg{width:100%;max-width:960px;height:auto;display:block}\n"
            "figcaption{color:#6e4b3a;font-size:14px}\n"
            "table{border-collapse:collapse}td,th{border:1px solid #e5d5c0;padding:4px 8px;vertical-align:top;"
            "font-size:14px}\n"
            "th{background:#f5e6d0;position:sticky;top:0}tr.flagged{background:#fdecea}\n"
            "td.board img{width:150px;display:block}td.num{text-align:right;white-space:nowrap}\n"
            "ul.rowflags{margin:0;padding-left:16px;color:#a93226}code{font-size:13px}\n"
            "td.script{min-width:150px;max-width:220px;overflow-wrap:anywhere}\n"
            "details summary{cursor:pointer;font-weight:bold}\n"
            "</style></head><body>\n";
    html << "<h1>Level report</h1>\n<p class=\"note\">Table <code>" << Escape(options.table)
         << "</code>: " << result.rows.size() << " rows, " << options.seeds << " deals each (" << deals << " played, "
         << timeouts << " not cleared), made in " << Fixed(result.seconds, 1) << " s.</p>\n";
    // The timer, seed factor, jump ratio and picture time are taken from the constants of the game
    // and the tool, so these numbers follow the code. The sentences around them are fixed text and
    // need an edit when the bot or the dealing changes.
    html << "<p class=\"note\">Each row is played by the level tool's bot in the game's own scene: the same board, "
            "tiles, items, movement script, reshuffles and "
         << Fixed(GameManager::LevelSeconds, 0)
         << " s timer. The bot links the pair the board would hint at, one match (two taps, half a pace apart) every "
         << Fixed(options.pace, 1)
         << " s of game time, waiting while tiles move or the board is blocked; seconds are game time from the "
            "level's start to the empty board. Deal 1 of a row is the level as the game deals it at its start "
            "(the shared generator seeded by the level number &times; "
         << GameManager::LevelSeedFactor
         << "; the tool also seeds the game's unseeded generator as each level starts, so a row deals alike in every "
            "report); deals 2 to "
         << options.seeds
         << " are the same row dealt by the game's code under further seeds. Tightness is the fewest pairs of tiles "
            "that could be linked at any moment of a deal while half its tiles or more were left (near the end every "
            "board runs tight). The pictures are frames of the game at "
         << Fixed(BoardPicture::kShotSeconds, 1) << " s into the level, cut to the board.</p>\n";

    html << "<h2 id=\"flags\">Flags</h2>\n";
    // Table problems belong to no row, so they are listed apart and are not part of the flagged
    // count; "No row is flagged" can stand right below them.
    if (!result.tableProblems.empty()) {
        html << "<ul>\n";
        for (const auto& p : result.tableProblems) html << "<li>table: " << Escape(p) << "</li>\n";
        html << "</ul>\n";
    }
    if (flagged == 0) {
        html << "<p>No row is flagged.</p>\n";
    } else {
        html << "<p>" << flagged << " of " << result.rows.size() << " rows are flagged: a median more than "
             << Fixed(LevelReport::kJumpRatio, 0)
             << "&times; the row before or after, a script that never changes the board or loops, a deal not cleared "
                "in time, or a problem <code>validate</code> reports.</p>\n<ul id=\"flag-list\">\n";
        for (const auto& r : result.rows) {
            for (const auto& f : r.flags)
                html << "<li><a href=\"#row-" << r.id << "\">id " << r.id << "</a> " << Escape(f) << "</li>\n";
        }
        html << "</ul>\n";
    }

    int noted = 0;
    // Counts rows, not notes: a row with three notes adds one here but three lines to the list.
    // Notes do not mark a row as flagged.
    for (const auto& r : result.rows) noted += r.notes.empty() ? 0 : 1;
    if (noted > 0) {
        html << "<details id=\"notes\"><summary>Worth a look: " << noted
             << " rows play as written but may not play as meant</summary>\n<ul id=\"note-list\">\n";
        for (const auto& r : result.rows) {
            for (const auto& n : r.notes)
                html << "<li><a href=\"#row-" << r.id << "\">id " << r.id << "</a> " << Escape(n) << "</li>\n";
        }
        html << "</ul></details>\n";
    }

    html << "<h2 id=\"plots\">Plots</h2>\n";
    for (const Plot& p : kPlots) {
        // After a failed gnuplot run no plot file is read, even if some were finished, so all
        // figures show the placeholder.
        const std::string svg = plotted ? InlineSvg(plots / p.file) : std::string();
        html << "<figure class=\"plot\" id=\"plot-" << fs::path(p.file).stem().string() << "\">";
        if (svg.empty()) {
            html << "<p>(plot missing: gnuplot did not draw it)</p>";
            // Makes Write return false although the page is still written in full.
            ok = false;
        } else {
            html << svg;
        }
        html << "<figcaption>" << Escape(p.caption) << "</figcaption></figure>\n";
    }

    html << "<h2 id=\"rows\">Rows</h2>\n<table><thead><tr><th>board</th><th>id</th><th>size</th><th>tiles</th>"
            "<th>pairs</th><th>script</th><th>seconds<br>median [q1&ndash;q3]</th><th>taps<br>median</th>"
            "<th>reshuffles<br>mean</th><th>hammer<br>strikes</th><th>red<br>packets</th><th>tightness<br>median</th>"
            "<th>not cleared</th><th>flags</th></tr></thead><tbody>\n";
    for (const auto& r : result.rows) {
        std::vector<int> taps;
        int hammers = 0, redpackets = 0;
        for (const auto& d : r.deals) taps.push_back(d.taps), hammers += d.hammers, redpackets += d.redpackets;
        // Sorted for the median below, which takes the element at size / 2: taps 10, 12, 14, 20
        // give index 2, so 14, the upper of the two middle values. Hammer strikes and red packets
        // are summed over the deals instead.
        std::sort(taps.begin(), taps.end());
        html << "<tr id=\"row-" << r.id << "\"" << (r.flags.empty() ? "" : " class=\"flagged\"") << ">";
        html << "<td class=\"board\">";
        if (!r.picture.empty()) {
            // The plots are part of the page, but the board pictures stay separate files, loaded
            // by the path held in the row, so they have to be moved together with the page.
            html << "<img src=\"" << Escape(r.picture) << "\" alt=\"board of id " << r.id << "\" loading=\"lazy\">";
        } else {
            html << "(no picture)";
        }
        html << "</td><td class=\"num\">" << r.id << "</td><td>" << Escape(r.size) << "</td><td class=\"num\">"
             << r.tiles << "</td><td class=\"num\">" << r.pairs << "</td><td class=\"script\"><code>"
             << Escape(r.script.empty() ? "-" : r.script) << "</code>";
        if (r.scriptSteps > 0)
            html << "<br><small>moved tiles in " << r.scriptMoves << " of " << r.scriptSteps << " steps</small>";
        html << "</td>";
        if (r.deals.empty()) {
            // Spans the seven columns from seconds to not cleared, so the flags cell still lands
            // under its heading. Adding or removing a figure means changing this number too. The
            // branch also keeps the median below from reading an empty list of taps.
            html << "<td colspan=\"7\">not played</td>";
        } else {
            html << "<td class=\"num\">" << Fixed(r.MedianSeconds(), 1) << " [" << Fixed(r.Quantile(0.25f), 1)
                 << "&ndash;" << Fixed(r.Quantile(0.75f), 1) << "]</td><td class=\"num\">" << taps[taps.size() / 2]
                 << "</td><td class=\"num\">" << Fixed(r.MeanReshuffles(), 2) << "</td><td class=\"num\">" << hammers
                 << "</td><td class=\"num\">" << redpackets << "</td><td class=\"num\">" << r.MedianTightness()
                 << "</td><td class=\"num\">" << r.Timeouts() << " of " << r.deals.size() << "</td>";
        }
        html << "<td>";
        if (!r.flags.empty()) {
            html << "<ul class=\"rowflags\">";
            for (const auto& f : r.flags) html << "<li>" << Escape(f) << "</li>";
            html << "</ul>";
        }
        html << "</td></tr>\n";
    }
    html << "</tbody></table>\n";
    html << "<p class=\"note\">Hammer strikes and red packets are totals over the deals. Rows from the "
            "table's end on replay in the order of the last plot.</p>\n</body></html>\n";
    // A page that cannot be written fails at once; otherwise the result tells whether the data
    // files and plots came out.
    if (!WriteText(dir / ReportPage::kPageName, html.str(), err)) return false;
    return ok;
}
