#pragma once

#include <string_view>

namespace NxaEvents {

// A component that answers messages sent by name to its scene object (MessageSender).
class IMessageReceiver {
public:
    virtual ~IMessageReceiver() = default;
    // True when it has a handler for `message` (and ran it).
    virtual bool ReceiveMessage(std::string_view message) = 0;
};

}  // namespace NxaEvents
