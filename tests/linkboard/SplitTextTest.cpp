#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "linkboard/SplitText.h"

namespace {

// Scripts and their steps are read by this split, so every empty piece stays a piece: a trailing
// ';' is a step that does nothing and ",3" a step with an empty word.
TEST(SplitText, KeepsEmptyPiecesAtEveryPosition) {
    struct Case {
        std::string_view text;
        std::vector<std::string_view> pieces;
    };
    const Case cases[] = {
        {"", {""}},
        {"left", {"left"}},
        {"left;keep,3;up", {"left", "keep,3", "up"}},
        {"left;", {"left", ""}},
        {";left", {"", "left"}},
        {"a;;b", {"a", "", "b"}},
        {";", {"", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(LinkSystem::SplitText(c.text, ';'), c.pieces) << c.text;
    EXPECT_EQ(LinkSystem::SplitText("keep,3;up", ','), (std::vector<std::string_view>{"keep", "3;up"}));
}

}  // namespace
