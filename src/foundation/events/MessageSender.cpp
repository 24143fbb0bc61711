/*
 * Delivers a named message to the components of one scene object in two passes: first collect the
 * receivers as handles, then call those that still resolve. Components added by a handler during
 * the second pass are not called.
 */
#include "foundation/events/MessageSender.h"

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "foundation/events/IMessageReceiver.h"

namespace NxaEvents {

int MessageSender::Send(engine::GameObject& target, std::string_view message, bool requireReceiver) {
    // Receivers are listed first and checked again before each call: a handler may remove others.
    std::vector<engine::Handle<engine::Component>> receivers;
    for (size_t i = 0; i < target.componentCount(); ++i) {
        engine::Component* c = target.GetComponentAt(i);
        if (dynamic_cast<IMessageReceiver*>(c) != nullptr) receivers.emplace_back(c);
    }
    int handled = 0;
    for (const auto& h : receivers) {
        // dynamic_cast of a null pointer yields null, so a handle that no longer resolves is
        // skipped.
        if (auto* receiver = dynamic_cast<IMessageReceiver*>(h.get()))
            handled += receiver->ReceiveMessage(message) ? 1 : 0;
    }
    // Optional messages pass requireReceiver as false and stay silent here.
    if (handled == 0 && requireReceiver) {
        engine::Log::Error("SendMessage {} has no receiver! ({})", message, target.name());
    }
    return handled;
}

}  // namespace NxaEvents
