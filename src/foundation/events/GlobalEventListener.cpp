/*
 * Ties the registration to the enabled span. Removal passes the same name, receiver and member as
 * the addition, so EVENT_NAME must stay unchanged while enabled.
 */
#include "foundation/events/GlobalEventListener.h"

#include "foundation/events/GlobalEvent.h"

namespace NxaEvents {

void GlobalEventListener::OnEnable() { GlobalEvent::Addlistener(EVENT_NAME, this, &GlobalEventListener::OnEvent); }

void GlobalEventListener::OnDisable() { GlobalEvent::Removelistener(EVENT_NAME, this, &GlobalEventListener::OnEvent); }

void GlobalEventListener::OnEvent() { events.Invoke(); }

}  // namespace NxaEvents
