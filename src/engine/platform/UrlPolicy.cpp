#include "engine/platform/UrlPolicy.h"

#include <utf8.h>

#include <cctype>
#include <string>

namespace engine {

bool UrlPolicy::IsOpenable(std::string_view url) {
    constexpr size_t kMaxLength = 4096;
    if (url.empty() || url.size() > kMaxLength) return false;
    for (const char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) return false;
    }
    // Beyond ASCII: C1 controls and the marks that reorder text would let a link show one
    // address and open another.
    if (!utf8::is_valid(url.begin(), url.end())) return false;
    for (auto it = url.begin(); it != url.end();) {
        const auto cp = utf8::next(it, url.end());
        const bool c1 = cp >= 0x80 && cp <= 0x9F;
        const bool bidi = cp == 0x061C || cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) ||
                          (cp >= 0x2066 && cp <= 0x2069);
        if (c1 || bidi) return false;
    }
    const size_t colon = url.find("://");
    if (colon == std::string_view::npos) return false;
    std::string scheme(url.substr(0, colon));
    for (auto& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https") return false;
    const std::string_view rest = url.substr(colon + 3);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // The host part, after any user info.
    const std::string_view host =
        authority.substr(authority.rfind('@') == std::string_view::npos ? 0 : authority.rfind('@') + 1);
    return !host.empty() && host[0] != ':';
}

}  // namespace engine
