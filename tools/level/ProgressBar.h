#pragma once
// A one-line bar on a terminal: tasks done of all, and the time left at the pace so far.
#include <chrono>
#include <cstdio>
#include <string>

class ProgressBar {
public:
    // Draws only when `stream` is a terminal.
    ProgressBar(std::FILE* stream, std::string what);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    void Show(int done, int total);
    // Ends the bar's line, so that what is printed next starts on its own.
    void Finish();
    // "[#####.....]  12/124 rows, 31 s left"
    static std::string Line(int done, int total, double elapsedSeconds, const std::string& what);
    double Elapsed() const;

private:
    std::FILE* stream_;
    bool terminal_;
    std::string what_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    bool drawn_ = false;
};
