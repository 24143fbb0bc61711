#pragma once

#include <string_view>

namespace LinkSystem {

// Decimal integer with optional sign and surrounding blanks; anything else, or a value out of
// range, reads as 0 (how level texts treat numbers that do not parse).
int ParseIntOrZero(std::string_view text);

}  // namespace LinkSystem
