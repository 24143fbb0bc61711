/*
 * Holds one event name, whose text differs from GlobalEvents::GameStart.
 */
#pragma once

#include <string_view>

namespace NxaEvents {

struct MessageConfig {
    static constexpr std::string_view GAME_START = "_$_attack";
};

}  // namespace NxaEvents
