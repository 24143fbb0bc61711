/*
 * Forwards a component's calls to the systems that hold the real state: Scheduler for coroutines
 * and delayed calls, Lifecycle for callbacks and the per-frame lists. The component passes itself
 * as the owner, which is how its destructor can end whatever is still registered under it.
 */
#include "engine/core/Component.h"

#include "engine/core/Lifecycle.h"
#include "engine/flow/Scheduler.h"

namespace engine {

Component::~Component() {
    if (tasks_ > 0) Scheduler::StopAll(this);
    if (invokes_ > 0) Scheduler::CancelAll(this);
    Lifecycle::Forget(this);
}

// Reached when the class has no override, so one call is enough to drop it from the list; an
// override that called this base version would be dropped as well.
void Component::Update() { Lifecycle::Unlist(this, 0); }

void Component::LateUpdate() { Lifecycle::Unlist(this, 1); }

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::name() const { return owner_->name(); }

void Component::SetEnabled(bool enabled) {
    if (isTransform_ || enabled_ == enabled) return;
    enabled_ = enabled;
    // Without an owner, or during destruction, just the flag changes and no callback runs.
    if (!owner_ || destroying_) return;
    if (enabled)
        Lifecycle::Activate(this);
    else
        Lifecycle::Deactivate(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

Coroutine Component::StartCoroutine(Task task) { return Scheduler::Start(this, std::move(task)); }

void Component::StopCoroutine(Coroutine coroutine) {
    if (Scheduler::IsRunning(coroutine)) Scheduler::Stop(coroutine);
}

void Component::StopAllCoroutines() { Scheduler::StopAll(this); }

InvokeHandle Component::Invoke(std::function<void()> fn, float seconds) {
    return Scheduler::Invoke(this, std::move(fn), seconds);
}

InvokeHandle Component::InvokeRepeating(std::function<void()> fn, float delay, float rate) {
    return Scheduler::Invoke(this, std::move(fn), delay, rate);
}

void Component::CancelInvoke(InvokeHandle invoke) { Scheduler::Cancel(invoke); }

void Component::CancelInvoke() { Scheduler::CancelAll(this); }

bool Component::IsInvoking() const { return Scheduler::HasInvokes(this); }

}  // namespace engine
