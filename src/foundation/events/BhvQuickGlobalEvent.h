#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/events/CallbackList.h"

namespace NxaEvents {

// Message texts sent under a tag: Emit("open", "shop") reaches every enabled component whose
// eventTag is "shop", and each runs the callbacks it lists for "open".
class BhvQuickGlobalEvent : public engine::Copyable<BhvQuickGlobalEvent> {
public:
    static constexpr std::string_view EVENT_NAME = "_VireoMsg_";

    struct MsgHandle {
        std::string message;
        CallbackList<> events;
    };

    std::vector<MsgHandle> msgHandles;
    std::string eventTag;

    // Dispatches "_VireoMsg_" + tag with the one string argument `message`.
    static void Emit(const std::string& message, std::string_view tag);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { dicHandles.clear(); }

private:
    void OnMessage(const std::string& message);
    std::string EventName() const;

    std::map<std::string, CallbackList<>, std::less<>> dicHandles;
};

}  // namespace NxaEvents
