#pragma once
// A command-line check for finite numbers: CLI11's ranges let nan through (every comparison with
// it is false), and a run at nan speed never ends.
#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdlib>
#include <string>

namespace app {

inline const CLI::Validator kFinite(
    [](std::string& text) -> std::string {
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        if (end == text.c_str() || !std::isfinite(value)) return "must be a finite number, not " + text;
        return {};
    },
    "FINITE");

}  // namespace app
