#pragma once
// pairpath-level report and sheet: every row of a level table pictured as the game deals it and
// played by the bot over many deals, with the figures, flags and plots an author reads the table
// by.
#include <ostream>
#include <string>
#include <vector>

class LevelReport {
public:
    struct Options {
        std::string table;
        std::string outDir;  // report: the page's folder; sheet: the PNG file
        std::string assets;  // empty: the assets next to the program
        int seeds = 50;
        int jobs = 0;  // 0: one per processor this process may use
        float pace = 1.2f;
        int beyond = 200;  // levels beyond the table's end, in the order the game replays rows
        int shrink = 4;    // sheet: each board picture shrunk by this factor
    };

    // One deal as the bot played it.
    struct Deal {
        float seconds = 0;
        int taps = 0, reshuffles = 0, hammers = 0, redpackets = 0, tightest = 0;
        bool cleared = false, played = false;
    };

    struct Row {
        int index = 0;  // position in the table
        int id = 0;
        std::string size;  // "WxH", "-" when the board does not read
        int tiles = 0, pairs = 0;
        std::string board, script;
        std::vector<std::string> problems;  // validate's
        bool scriptLoops = false;
        int scriptSteps = 0, scriptMoves = 0;  // over the model's deals, with a script
        bool pictured = false;
        std::string picture;  // file name beside the page
        std::vector<Deal> deals;
        std::vector<std::string> flags;
        std::vector<std::string> notes;  // worth a look, not wrong

        // Over the deals played.
        float Quantile(float q) const;
        float MedianSeconds() const { return Quantile(0.5f); }
        float MeanReshuffles() const;
        int MedianTightness() const;
        int Timeouts() const;
    };

    struct Result {
        std::vector<Row> rows;
        std::vector<std::string> tableProblems;
        std::vector<int> beyondRows;  // row index of each level after the table's end
        double seconds = 0;           // wall time of the run
        int lostTasks = 0;
    };

    // Flags raised when a row's median exceeds this many times a neighbour's.
    static constexpr float kJumpRatio = 2.0f;

    static int Report(const Options& options, std::ostream& out, std::ostream& err);
    static int Sheet(const Options& options, std::ostream& out, std::ostream& err);

    // Plays and pictures everything; `picturesDir` empty: no picture files.
    static Result Collect(const std::string& csvText, const Options& options, const std::string& picturesDir,
                          bool playDeals, std::ostream& err);
    static void RaiseFlags(Result& result);
};
