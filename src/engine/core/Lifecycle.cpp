/*
 * Drives components through waking, enabling, starting, per-frame calls and destruction, on state
 * shared in one LifeState. Activate puts a component into the frame lists and the start queue;
 * RunStart, RunUpdate and RunLateUpdate work through those, and ProcessDestroys frees what
 * MarkDestroy queued. Callbacks run through Guard and may disable, add or destroy other
 * components, so the queues hold Handles and state is read again after a callback. The frame lists
 * hold plain pointers instead, which is why a dying component must pass through Forget.
 */
#include "engine/core/Lifecycle.h"

#include <exception>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/flow/Scheduler.h"

namespace engine {

namespace {
// Slack when comparing due times: with the clock at 2.0, a target due at 2.0000005 goes now rather
// than a frame later.
constexpr double kEps = 1e-6;
// Bounds the rounds in one ProcessDestroys, so OnDestroy callbacks that keep destroying more
// cannot hang the frame; what is left stays queued for the next call.
constexpr int kDestroyPasses = 16;

// `due` is on the Time::timeAsDouble() clock; minus infinity means due at the next ProcessDestroys
// whatever the time.
struct PendingDestroy {
    Handle<Object> target;
    double due;
};

struct LifeState {
    // Per phase (Update, LateUpdate): enabled components in the order they were enabled, less
    // those whose class has no call there; removed entries are nulled and compacted when nothing
    // iterates.
    std::vector<Component*> frameLists[2];
    // Nulled entries per phase; zero lets Compact skip that list.
    size_t holes[2] = {0, 0};
    // Above zero while RunPerFrame walks a list, when entries must not move.
    int iterating = 0;
    std::vector<Handle<Component>> startQueue;
    // Number of open build scopes; while above zero, Activate only parks components in `held`.
    int buildDepth = 0;
    std::vector<Handle<Component>> held;
    std::vector<PendingDestroy> destroyQueue;
};

// Allocated once and never deleted, so component destructors that run during program exit can
// still reach the lists.
LifeState& S() {
    static LifeState& s = *new LifeState;
    return s;
}

// A snapshot to loop over while callbacks run: they may add or remove components, which would
// upset a loop over the object's own list. Removed ones read as null, and added ones are not
// visited.
std::vector<Handle<Component>> ComponentsOf(const GameObject* o) {
    std::vector<Handle<Component>> out;
    out.reserve(o->componentCount());
    for (size_t i = 0; i < o->componentCount(); ++i) out.emplace_back(o->GetComponentAt(i));
    return out;
}
}  // namespace

// Must be called from inside a catch block: the bare `throw` raises the current exception again to
// get at its message, and with none in flight it would terminate the program.
void Lifecycle::GuardFailed(const Component* c, const char* what) {
    std::string message = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
    }
    std::string name = c && c->owner_ ? c->owner_->name() : std::string("?");
    Log::Error("{} of '{}' ({}) failed: {}", what, name, c ? TypeNameOf(*c) : std::string("?"), message);
}

// A frameIndex_ of -1 means not listed, so a component is never in the same list twice.
void Lifecycle::AddToUpdate(Component* c) {
    for (int phase = 0; phase < 2; ++phase) {
        if (c->frameIndex_[phase] >= 0 || c->noFrameCall_[phase]) continue;
        std::vector<Component*>& list = S().frameLists[phase];
        c->frameIndex_[phase] = static_cast<int>(list.size());
        list.push_back(c);
    }
}

// Nulls the slot instead of erasing it, so the indices kept by other components and by a running
// pass stay valid.
void Lifecycle::Remove(Component* c, int phase) {
    if (c->frameIndex_[phase] < 0) return;
    S().frameLists[phase][static_cast<size_t>(c->frameIndex_[phase])] = nullptr;
    c->frameIndex_[phase] = -1;
    ++S().holes[phase];
}

void Lifecycle::RemoveFromUpdate(Component* c) {
    Remove(c, 0);
    Remove(c, 1);
}

void Lifecycle::Unlist(Component* c, int phase) {
    // The flag outlives the removal, so enabling the component again does not put it back in this
    // phase's list.
    c->noFrameCall_[phase] = true;
    Remove(c, phase);
}

// Slides the survivors down in order and rewrites their indices: [A, null, B] becomes [A, B], with
// B's index going from 2 to 1.
void Lifecycle::Compact() {
    LifeState& s = S();
    if (s.iterating > 0) return;
    for (int phase = 0; phase < 2; ++phase) {
        if (s.holes[phase] == 0) continue;
        std::vector<Component*>& list = s.frameLists[phase];
        size_t w = 0;
        for (Component* c : list) {
            if (!c) continue;
            c->frameIndex_[phase] = static_cast<int>(w);
            list[w++] = c;
        }
        list.resize(w);
        s.holes[phase] = 0;
    }
}

void Lifecycle::Forget(Component* c) { RemoveFromUpdate(c); }

// May be called repeatedly: awoken_ limits Awake to one run, and enableCalled_ blocks a second
// OnEnable until Deactivate clears it.
void Lifecycle::Activate(Component* c) {
    if (!c || c->destroying_ || !c->owner_) return;
    LifeState& s = S();
    // Nothing else is checked yet; EndBuild calls Activate again and the object's state at that
    // time decides.
    if (s.buildDepth > 0) {
        s.held.emplace_back(c);
        return;
    }
    GameObject* o = c->owner_;
    if (!o->activeInHierarchy_ || o->destroying_) return;
    // A transform gets no callbacks and joins no list; it is only marked awake.
    if (c->isTransform_) {
        c->awoken_ = true;
        return;
    }
    Handle<Component> alive(c);
    if (!c->awoken_) {
        // Set before the call, so an Awake that leads back here does not run a second time.
        c->awoken_ = true;
        Guard(c, "Awake", [c] { c->Awake(); });
        if (!alive) return;
    }
    // Awake may have disabled the component, deactivated its object or already enabled it through
    // a nested call, so everything is read afresh.
    if (c->enabled_ && !c->enableCalled_ && !c->destroying_ && o->activeInHierarchy_) {
        c->enableCalled_ = true;
        // Listed before OnEnable runs, so an OnEnable that disables its own component finds the
        // entries to remove.
        AddToUpdate(c);
        // Disabling and enabling again before Start must not queue the component twice.
        if (!c->started_ && !c->startQueued_) {
            c->startQueued_ = true;
            s.startQueue.push_back(alive);
        }
        Guard(c, "OnEnable", [c] { c->OnEnable(); });
    }
}

// Runs OnDisable only to match an earlier OnEnable. The flag is cleared first, so a nested call
// does nothing; started_ stays, so Start is not repeated on the next enable.
void Lifecycle::Deactivate(Component* c) {
    if (!c || !c->enableCalled_) return;
    c->enableCalled_ = false;
    RemoveFromUpdate(c);
    Guard(c, "OnDisable", [c] { c->OnDisable(); });
}

// Goes down only where the state flips: when a parent turns active, a child with activeSelf_ false
// stays inactive, so its whole branch is left out.
void Lifecycle::CollectChanged(GameObject* o, bool target, std::vector<Handle<GameObject>>& out) {
    o->activeInHierarchy_ = target;
    out.emplace_back(o);
    for (const auto& child : o->transform_->children_) {
        bool childTarget = child->activeSelf_ && target;
        if (childTarget != child->activeInHierarchy_) CollectChanged(child.get(), childTarget, out);
    }
}

void Lifecycle::RefreshActive(GameObject* root) {
    if (!root || root->destroying_) return;
    Transform* p = root->transform_->parent_;
    bool parentActive = p ? p->owner_->activeInHierarchy_ : true;
    bool target = root->activeSelf_ && parentActive;
    if (target == root->activeInHierarchy_) return;

    // All flags first, so every callback sees the whole subtree in its new state.
    std::vector<Handle<GameObject>> changed;
    CollectChanged(root, target, changed);
    for (auto& h : changed) {
        GameObject* o = h.get();
        // An earlier callback may have freed this object or flipped it back; in that case the
        // nested RefreshActive has already dealt with it.
        if (!o || o->activeInHierarchy_ != target || o->destroying_) continue;
        for (auto& ch : ComponentsOf(o)) {
            Component* c = ch.get();
            if (!c) continue;
            if (!h || h->activeInHierarchy_ != target) break;
            if (target) {
                Activate(c);
            } else {
                // Deactivate leaves coroutines alone, so they are stopped here, when the object
                // itself goes inactive.
                Scheduler::StopAll(c);
                Deactivate(c);
            }
        }
    }
}

void Lifecycle::BeginBuild() { ++S().buildDepth; }

void Lifecycle::EndBuild() {
    LifeState& s = S();
    // Only the outermost close flushes, and a close without an open is ignored.
    if (s.buildDepth == 0 || --s.buildDepth > 0) return;
    // A nested scope opened by an Awake below flushes its own batch.
    std::vector<Handle<Component>> batch = std::move(s.held);
    s.held.clear();
    for (auto& h : batch)
        if (Component* c = h.get()) Activate(c);
}

// A component that has not had its Start gets no Update. Disabled ones need no test, as Deactivate
// has already nulled their slots.
bool Lifecycle::Skipped(const Component* c) {
    return !c || !c->started_ || c->pendingDestroy_ || c->owner_->pendingDestroy_;
}

void Lifecycle::RunStart() {
    LifeState& s = S();
    Compact();
    // The queue is moved out first, so components enabled by a Start wait for the next RunStart.
    std::vector<Handle<Component>> batch = std::move(s.startQueue);
    s.startQueue.clear();
    for (auto& h : batch) {
        Component* c = h.get();
        if (!c) continue;
        c->startQueued_ = false;
        // Disabled before its Start: queued again when next enabled.
        if (c->started_ || !c->enableCalled_ || c->pendingDestroy_ || c->owner_->pendingDestroy_) continue;
        // Set before the call, so a Start that throws is not tried again.
        c->started_ = true;
        Guard(c, "Start", [c] { c->Start(); });
    }
}

// Components added during the pass wait for the next frame: the list's length is taken first.
void Lifecycle::RunPerFrame(int phase, const char* name, void (Component::*call)()) {
    LifeState& s = S();
    ++s.iterating;
    // Read by index through the vector itself, because a callback that enables components may make
    // it reallocate.
    const std::vector<Component*>& list = s.frameLists[phase];
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (Skipped(c)) continue;
        Guard(c, name, [c, call] { (c->*call)(); });
    }
    --s.iterating;
}

void Lifecycle::RunUpdate() { RunPerFrame(0, "Update", &Component::Update); }

void Lifecycle::RunLateUpdate() { RunPerFrame(1, "LateUpdate", &Component::LateUpdate); }

void Lifecycle::MarkDestroy(GameObject* o, float delay) {
    if (!o || o->destroying_ || o->ownerScene_) return;
    // A delayed target is not marked pending, so it keeps running normally until its time comes.
    if (delay > 0) {
        S().destroyQueue.push_back({Handle<Object>(o), Time::timeAsDouble() + delay});
        return;
    }
    std::vector<Handle<GameObject>> subtree;
    CollectForDestroy(o, subtree);
    // Marks the whole subtree at once, so RunStart and the per-frame passes skip it for the rest
    // of the frame.
    for (auto& h : subtree) h->pendingDestroy_ = true;
    S().destroyQueue.push_back({Handle<Object>(o), -std::numeric_limits<double>::infinity()});
}

void Lifecycle::MarkDestroy(Component* c, float delay) {
    if (!c || c->destroying_) return;
    if (c->isTransform_) {
        Log::Error("Destroy: the transform of '{}' cannot be removed; destroy the object instead", c->name());
        return;
    }
    if (delay > 0) {
        S().destroyQueue.push_back({Handle<Object>(c), Time::timeAsDouble() + delay});
        return;
    }
    c->pendingDestroy_ = true;
    S().destroyQueue.push_back({Handle<Object>(c), -std::numeric_limits<double>::infinity()});
}

void Lifecycle::ProcessDestroys() {
    LifeState& s = S();
    // OnDestroy may destroy more; those go in the same end of frame.
    for (int pass = 0; pass < kDestroyPasses && !s.destroyQueue.empty(); ++pass) {
        double now = Time::timeAsDouble();
        std::vector<PendingDestroy> due, later;
        for (auto& p : s.destroyQueue) (p.due <= now + kEps ? due : later).push_back(p);
        // Put back before any callback runs, so new Destroy calls land in the live queue and the
        // next pass picks them up.
        s.destroyQueue = std::move(later);
        if (due.empty()) break;
        for (auto& p : due) {
            Object* target = p.target.get();
            // A target freed in the meantime resolves to null, and both casts then fail.
            if (auto* o = dynamic_cast<GameObject*>(target))
                DestroyNow(o);
            else if (auto* c = dynamic_cast<Component*>(target))
                DestroyNow(c);
        }
    }
    Compact();
}

void Lifecycle::CollectForDestroy(GameObject* o, std::vector<Handle<GameObject>>& out) {
    out.emplace_back(o);
    for (const auto& child : o->transform_->children_) CollectForDestroy(child.get(), out);
}

void Lifecycle::DestroyNow(GameObject* object) {
    if (!object || object->destroying_ || object->ownerScene_) return;
    Handle<GameObject> self(object);
    std::vector<Handle<GameObject>> subtree;
    CollectForDestroy(object, subtree);
    // Flags go up before any callback: from here Activate, RefreshActive and a nested DestroyNow
    // on these objects return early.
    for (auto& h : subtree) {
        h->destroying_ = true;
        h->pendingDestroy_ = true;
        h->activeInHierarchy_ = false;
    }
    // Coroutines and OnDisable for the whole subtree, then OnDestroy, parents before children.
    for (auto& h : subtree) {
        if (!h) continue;
        for (auto& ch : ComponentsOf(h.get())) {
            Component* c = ch.get();
            if (!c) continue;
            Scheduler::StopAll(c);
            Scheduler::CancelAll(c);
            Deactivate(c);
        }
    }
    for (auto& h : subtree) {
        if (!h) continue;
        for (auto& ch : ComponentsOf(h.get())) {
            Component* c = ch.get();
            if (!c || c->destroying_) continue;
            c->destroying_ = true;
            // A component that never woke, such as one on an object that was never active, gets no
            // OnDestroy.
            if (c->awoken_ && !c->isTransform_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
        }
    }
    GameObject* o = self.get();
    if (!o) return;
    Transform* parent = o->transform_->parent_;
    if (!parent) return;
    // Freeing the object runs destructors, so the parent is checked again through a handle before
    // it is notified.
    Handle<GameObject> parentObject(parent->owner_);
    std::unique_ptr<GameObject> owned = parent->DetachChild(o);
    owned.reset();
    if (parentObject) parent->NotifyChildrenChanged();
}

void Lifecycle::DestroyNow(Component* c) {
    if (!c || c->destroying_ || !c->owner_) return;
    if (c->isTransform_) {
        Log::Error("Destroy: the transform of '{}' cannot be removed; destroy the object instead", c->name());
        return;
    }
    Handle<Component> alive(c);
    c->destroying_ = true;
    c->pendingDestroy_ = true;
    Scheduler::StopAll(c);
    Scheduler::CancelAll(c);
    Deactivate(c);
    if (alive && c->awoken_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
    if (!alive) return;
    auto& list = c->owner_->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == c) {
            // Taken out of the list before it is freed, so its destructor does not run in the
            // middle of the erase.
            std::unique_ptr<Component> owned = std::move(*it);
            list.erase(it);
            owned.reset();
            return;
        }
}

void Lifecycle::Reset() {
    LifeState& s = S();
    for (int phase = 0; phase < 2; ++phase) {
        // Components may outlive the reset; with a stale index AddToUpdate would take them as
        // still listed and never add them again.
        for (Component* c : s.frameLists[phase])
            if (c) c->frameIndex_[phase] = -1;
        s.frameLists[phase].clear();
        s.holes[phase] = 0;
    }
    s.startQueue.clear();
    s.held.clear();
    s.buildDepth = 0;
    s.destroyQueue.clear();
}

void Destroy(GameObject* object, float delay) { Lifecycle::MarkDestroy(object, delay); }
void Destroy(Component* component, float delay) { Lifecycle::MarkDestroy(component, delay); }
void DestroyImmediate(GameObject* object) { Lifecycle::DestroyNow(object); }
void DestroyImmediate(Component* component) { Lifecycle::DestroyNow(component); }

}  // namespace engine
