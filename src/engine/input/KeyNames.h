#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/Key.h"

namespace engine {

// Keys by the names of their enumerators ("Left", "Return", "A", "Alpha1", "F12"), as input
// recordings write them.
class KeyNames {
public:
    static std::string_view Name(Key key);
    static std::optional<Key> Parse(std::string_view name);
};

}  // namespace engine
