#pragma once
// Parameterised cases named after what they test: a failing case is told by its name, and
// ctest's listing shows the case, not its bytes. A case type prints itself with a PrintTo in its
// own namespace; ReadableName turns that print into a test name.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

namespace testsupport {

// Hostile case texts (control characters, stray bytes) print as \xHH, keeping the listing one
// readable line a case.
inline std::string Escaped(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

struct ReadableName {
    template <class P>
    std::string operator()(const testing::TestParamInfo<P>& info) const {
        const std::string printed = testing::PrintToString(info.param);
        std::string name;
        bool lossy = printed.empty();
        for (unsigned char c : printed) {
            if (std::isalnum(c)) {
                name += static_cast<char>(c);
            } else {
                lossy = true;
                if (!name.empty() && name.back() != '_') name += '_';
            }
        }
        // What was dropped might have told two cases apart; the index keeps them distinct.
        if (lossy) name += (name.empty() || name.back() == '_' ? "" : "_") + std::to_string(info.index);
        return name;
    }
};

}  // namespace testsupport
