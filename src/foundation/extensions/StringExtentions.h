#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace NxaUtils {

class StringExtentions {
public:
    // First character upper case, the rest lower case (ASCII letters; other text is kept).
    // Throws std::invalid_argument for an empty string.
    static std::string ToFirstCharUpper(std::string_view s);

    // Splits at split1, skipping empty pieces, then splits every piece at split2 (keeping empty
    // second-level pieces).
    static std::vector<std::vector<std::string>> SplitTwice(std::string_view s, char split1, char split2);

    // All pieces between separators, empty ones included.
    static std::vector<std::string> Split(std::string_view s, char separator);
};

}  // namespace NxaUtils
