#pragma once

#include <string_view>

namespace engine {

// Which links the game may hand to the system's opener: http and https only, with a host, and
// without spaces or control characters that an opener could misread.
class UrlPolicy {
public:
    static bool IsOpenable(std::string_view url);
};

}  // namespace engine
