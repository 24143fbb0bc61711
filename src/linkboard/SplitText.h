#pragma once

#include <string_view>
#include <vector>

namespace LinkSystem {

// The pieces between separators, empty ones included: "a;;b" gives "a", "", "b" and "" gives one
// empty piece (how movement scripts are read: steps split on ';', a step's words on ',').
std::vector<std::string_view> SplitText(std::string_view text, char separator);

}  // namespace LinkSystem
