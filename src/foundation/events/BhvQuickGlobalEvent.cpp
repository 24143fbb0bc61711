/*
 * Connects text messages on the global bus to callback lists. Awake builds the lookup, enabling
 * and disabling attach and detach OnMessage, and Emit builds the same prefixed name that the
 * listeners use.
 */
#include "foundation/events/BhvQuickGlobalEvent.h"

#include "engine/core/Log.h"
#include "foundation/events/GlobalEvent.h"

namespace NxaEvents {

void BhvQuickGlobalEvent::Emit(const std::string& message, std::string_view tag) {
    GlobalEvent::Dispatcher<std::string>(std::string(EVENT_NAME) + std::string(tag), message);
}

std::string BhvQuickGlobalEvent::EventName() const { return std::string(EVENT_NAME) + eventTag; }

void BhvQuickGlobalEvent::Awake() {
    for (const MsgHandle& handle : msgHandles) {
        // The list is copied, so listeners added to msgHandles after Awake do not reach
        // dicHandles.
        if (!dicHandles.emplace(handle.message, handle.events).second) {
            // Message texts are meant to be unique; the first list keeps the message.
            engine::Log::Error("BhvQuickGlobalEvent on '{}': message '{}' is listed twice; the later list is ignored",
                               name(), handle.message);
        }
    }
}

void BhvQuickGlobalEvent::OnEnable() { GlobalEvent::Addlistener(EventName(), this, &BhvQuickGlobalEvent::OnMessage); }

void BhvQuickGlobalEvent::OnDisable() {
    // The name is built again here, so eventTag must not change while the component is enabled.
    GlobalEvent::Removelistener(EventName(), this, &BhvQuickGlobalEvent::OnMessage);
}

void BhvQuickGlobalEvent::OnMessage(const std::string& message) {
    auto it = dicHandles.find(message);
    if (it != dicHandles.end()) it->second.Invoke();
}

}  // namespace NxaEvents
