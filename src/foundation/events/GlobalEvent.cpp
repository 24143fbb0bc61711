/*
 * Keeps the bus's shared handler dictionary and the parts that need no argument types.
 */
#include "foundation/events/GlobalEvent.h"

namespace NxaEvents {

GlobalEvent::Dictionary& GlobalEvent::ListenerDictionary() {
    // Built on first use, so listeners registered during static initialization already find it.
    static Dictionary dict;
    return dict;
}

GlobalEvent& GlobalEvent::Instance() {
    static GlobalEvent instance;
    return instance;
}

// A dispatch in progress holds its own chain and still finishes.
void GlobalEvent::Dispose() { ListenerDictionary().clear(); }

int GlobalEvent::ListenerCount(std::string_view eventType) {
    const Dictionary& dict = ListenerDictionary();
    auto it = dict.find(eventType);
    return it == dict.end() ? 0 : it->second->Size();
}

void GlobalEvent::ThrowMismatch(std::string_view eventType, std::string_view what) {
    throw EventSignatureError("event \"" + std::string(eventType) + "\": the " + std::string(what) +
                              " arguments do not match the argument list of its handlers");
}

}  // namespace NxaEvents
