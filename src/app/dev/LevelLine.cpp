/*
 * Turns the figures of one played level into a single line of text in a fixed order.
 */
#include "app/dev/LevelLine.h"

#include <fmt/format.h>

namespace app {

std::string LevelLine::Seconds(float s) { return fmt::format("{:.1f}", s); }

std::string LevelLine::Text() const {
    // Any level not cleared reads "timeout", whatever ended it.
    return fmt::format("id {} {}x{} tiles {} taps {} reshuffles {} hammer {} redpacket {} seconds {} {}", id, width,
                       height, tiles, taps, reshuffles, hammers, redpackets, Seconds(seconds),
                       cleared ? "cleared" : "timeout");
}

}  // namespace app
