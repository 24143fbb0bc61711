/*
 * Maps keys to names and back through one table: Name indexes it by the key's value, and Parse
 * searches it and casts the position back. A key added to the enum therefore needs its name at the
 * same position here, or the names after it shift.
 */
#include "engine/input/KeyNames.h"

#include <array>

namespace engine {
namespace {

// In the order of the enumerators.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames{
    "Unknown", "Backspace", "Delete", "Return", "Escape",    "Tab",       "Space",      "Left",        "Right",
    "Up",      "Down",      "Home",   "End",    "BackQuote", "LeftShift", "RightShift", "LeftControl", "RightControl",
    "A",       "B",         "C",      "D",      "E",         "F",         "G",          "H",           "I",
    "J",       "K",         "L",      "M",      "N",         "O",         "P",          "Q",           "R",
    "S",       "T",         "U",      "V",      "W",         "X",         "Y",          "Z",           "Alpha0",
    "Alpha1",  "Alpha2",    "Alpha3", "Alpha4", "Alpha5",    "Alpha6",    "Alpha7",     "Alpha8",      "Alpha9",
    "F1",      "F2",        "F3",     "F4",     "F5",        "F6",        "F7",         "F8",          "F9",
    "F10",     "F11",       "F12",
};

}  // namespace

// Values beyond the table, Key::Count among them, read as "Unknown".
std::string_view KeyNames::Name(Key key) {
    const auto i = static_cast<size_t>(key);
    return i < kNames.size() ? kNames[i] : kNames[0];
}

// The match is exact, case included: "left" finds nothing. "Unknown" is in the table, so it parses
// to Key::Unknown rather than to nothing.
std::optional<Key> KeyNames::Parse(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Key>(i);
    return std::nullopt;
}

}  // namespace engine
