/*
 * Cuts text into views over the caller's characters, which must outlive the result.
 */
#include "linkboard/SplitText.h"

namespace LinkSystem {

std::vector<std::string_view> SplitText(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const auto at = text.find(separator);
        // With no separator left, at is npos and substr takes the whole rest.
        pieces.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + 1);
    }
}

}  // namespace LinkSystem
