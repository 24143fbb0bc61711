#pragma once

#include <string_view>

#include "engine/core/GameObject.h"

namespace NxaEvents {

class MessageSender {
public:
    // Calls `message` on every component of `target` that handles it, in component order, and
    // returns how many did. With requireReceiver, nobody handling it is logged as an error.
    static int Send(engine::GameObject& target, std::string_view message, bool requireReceiver);
};

}  // namespace NxaEvents
