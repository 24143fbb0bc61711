/*
 * Resolves the stored slot and generation through the manager on each use, so a handle whose slot
 * was released reads as null and its Kill does nothing.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenManager.h"

namespace engine {

TweenHandle::TweenHandle(const Tween& tween)
    : manager_(tween.manager_), slot_(tween.slot_), generation_(tween.manager_->Generation(tween.slot_)) {}

Tween* TweenHandle::Get() const { return manager_ == nullptr ? nullptr : manager_->FromSlot(slot_, generation_); }

bool TweenHandle::IsActive() const {
    Tween* t = Get();
    return t != nullptr && t->IsActive();
}

void TweenHandle::Kill(bool complete) const {
    if (Tween* t = Get()) t->Kill(complete);
}

}  // namespace engine
