/*
 * Draws a progress bar that rewrites itself on one terminal line. Show moves back to the start of
 * the line and prints the text built by Line, and Finish ends that line once, whether called by
 * hand or by the destructor.
 */
#include "level/ProgressBar.h"

#include <unistd.h>

#include <cmath>

// A null stream counts as no terminal, so Show never draws on it and Finish, which acts only after
// a drawing, never writes to it.
ProgressBar::ProgressBar(std::FILE* stream, std::string what)
    : stream_(stream), terminal_(stream && isatty(fileno(stream))), what_(std::move(what)) {}

ProgressBar::~ProgressBar() { Finish(); }

void ProgressBar::Finish() {
    if (drawn_) std::fputc('\n', stream_);
    drawn_ = false;
}

double ProgressBar::Elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

std::string ProgressBar::Line(int done, int total, double elapsed, const std::string& what) {
    constexpr int kWidth = 30;
    // Whole-number division rounds down: 12 of 124 gives 360 / 124 = 2 marks and 28 dots. A total
    // of 0 shows a full bar. Callers keep done within 0..total.
    const int filled = total > 0 ? done * kWidth / total : kWidth;
    std::string line = "[" + std::string(static_cast<size_t>(filled), '#') +
                       std::string(static_cast<size_t>(kWidth - filled), '.') + "] " + std::to_string(done) + "/" +
                       std::to_string(total) + " " + what;
    if (done > 0 && done < total) {
        // Assumes the remaining tasks take as long as the average so far: 2 of 10 done in 6 s
        // gives 6 / 2 * 8 = 24 s left. With nothing done there is no average, so no time is shown.
        const double left = elapsed / done * (total - done);
        line += ", " + std::to_string(static_cast<long>(std::ceil(left))) + " s left";
    } else if (done >= total) {
        line += ", " + std::to_string(static_cast<long>(std::lround(elapsed))) + " s";
    }
    return line;
}

void ProgressBar::Show(int done, int total) {
    if (!terminal_) return;
    // Padded so that a shorter line wipes the longer one before it.
    std::fprintf(stream_, "\r%-70s", Line(done, total, Elapsed(), what_).c_str());
    // The line has no newline, so it could stay in the buffer without this.
    std::fflush(stream_);
    drawn_ = true;
}
