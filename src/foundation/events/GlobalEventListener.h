#pragma once

#include <string>

#include "engine/core/Component.h"
#include "foundation/events/CallbackList.h"

namespace NxaEvents {

// Joins the bus without code: while enabled, the no-argument event EVENT_NAME invokes `events`.
class GlobalEventListener : public engine::Copyable<GlobalEventListener> {
public:
    std::string EVENT_NAME = "DefaultEvent";
    CallbackList<> events;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEvent();
};

}  // namespace NxaEvents
