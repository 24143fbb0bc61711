#pragma once
// The report's page: one HTML file that opens from the disk, its plots drawn by gnuplot as SVG and
// written into it, the board pictures beside it.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "level/LevelReport.h"

class ReportPage {
public:
    static constexpr const char* kPageName = "index.html";

    // False (said on err) when the page could not be written or a plot could not be drawn; the
    // page is written whenever it can be, saying which plot is missing.
    static bool Write(const LevelReport::Result& result, const LevelReport::Options& options,
                      const std::filesystem::path& dir, std::ostream& err);
    static std::string Escape(const std::string& text);
    // Runs gnuplot on `script` in `dir`; false with the reason on err.
    static bool RunGnuplot(const std::filesystem::path& dir, const std::string& script, std::ostream& err);
};
