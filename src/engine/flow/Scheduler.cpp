/*
 * Holds coroutines and delayed calls in two lists in start order, with maps from id to record so
 * that handles stay plain numbers. Start runs a task up to its first wait; Park records the
 * innermost suspended coroutine and its condition, and Tick resumes it once that holds. Ended
 * entries leave a gap while Tick walks the lists, and Compact closes the gaps afterwards. Owners
 * carry counts of their tasks and calls, which must be lowered exactly once per record. The state
 * has no lock, so all use belongs on one thread.
 */
#include "engine/flow/Scheduler.h"

#include <exception>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Tolerance for rounding in summed frame times: a wait until 1.0 is met at 0.9999995 instead of
// one frame later.
constexpr double kEps = 1e-6;

struct Record : detail::CoroutineState {
    Task root;
    std::string ownerName;  // for the log line if the owner is gone by then
    // Own position in the list, so Retire needs no search; CompactList must keep it up to date.
    size_t index = 0;
};

struct InvokeRecord {
    uint64_t id = 0;
    Component* owner = nullptr;
    std::string ownerName;
    std::function<void()> fn;
    double due = 0;
    float rate = -1;
    int notBeforeFrame = 0;
    bool live = true;
    size_t index = 0;
};

struct SchedState {
    std::vector<std::unique_ptr<Record>> tasks;  // start order; retired entries are null until compacted
    std::unordered_map<uint64_t, Record*> tasksById;
    std::vector<std::unique_ptr<InvokeRecord>> invokes;
    std::unordered_map<uint64_t, InvokeRecord*> invokesById;
    uint64_t lastId = 0;
    // Above zero while Tick walks the lists; entries must not change position then.
    int ticking = 0;
};

SchedState& S() {
    // Never deleted, so handles used by static destructors at program exit still find it.
    static SchedState& s = *new SchedState;
    return s;
}

Record* FindTask(uint64_t id) {
    auto it = S().tasksById.find(id);
    return it == S().tasksById.end() ? nullptr : it->second;
}

InvokeRecord* FindInvoke(uint64_t id) {
    auto it = S().invokesById.find(id);
    return it == S().invokesById.end() ? nullptr : it->second;
}

std::string Describe(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown exception";
    }
}

template <class T>
void CompactList(std::vector<std::unique_ptr<T>>& list) {
    // Next slot to fill: the list A, null, B becomes A, B, and B's index changes from 2 to 1.
    // Order is kept.
    size_t w = 0;
    for (auto& p : list) {
        if (!p) continue;
        p->index = w;
        if (&list[w] != &p) list[w] = std::move(p);
        ++w;
    }
    list.resize(w);
}

void Compact() {
    if (S().ticking > 0) return;
    CompactList(S().tasks);
    CompactList(S().invokes);
}

std::string NameOf(const Component* owner) { return owner ? owner->name() : std::string("(no object)"); }
}  // namespace

namespace detail {
bool Park(CoroutineState* state, std::coroutine_handle<> h, WaitKind kind, double seconds,
          std::function<bool()> predicate) {
    if (!state) {
        Log::Error("A wait was awaited outside a started coroutine; it continues at once");
        return false;
    }
    // Written as a negated test so that NaN becomes 0 as well as negative values.
    if (!(seconds > 0)) seconds = 0;
    state->leaf = h;
    state->wait = kind;
    // Even a wait of 0 seconds made in frame 10 resumes in frame 11 at the earliest.
    state->notBeforeFrame = Time::frameCount() + 1;
    state->until = (kind == WaitKind::RealSeconds ? Time::unscaledTimeAsDouble() : Time::timeAsDouble()) + seconds;
    state->predicate = std::move(predicate);
    return true;
}
}  // namespace detail

// A paused owner only holds back resuming. Deadlines are not moved, so a wait that ran out
// meanwhile completes at the first Tick after the owner is active again.
bool Scheduler::OwnerPaused(const Component* owner) {
    if (!owner) return false;
    const GameObject* o = owner->owner_;
    return owner->pendingDestroy_ || !o || !o->activeInHierarchy() || o->IsPendingDestroy();
}

// Clearing the owner makes a second call harmless: Stop detaches first, and Retire does so again
// later.
void Scheduler::Detach(detail::CoroutineState* state) {
    if (state->owner) {
        --state->owner->tasks_;
        state->owner = nullptr;
    }
}

Coroutine Scheduler::Start(Component* owner, Task task) {
    if (!task.valid() || task.done()) return {};
    if (owner && (owner->destroying_ || !owner->owner_ || !owner->owner_->activeInHierarchy())) {
        Log::Error("Coroutine not started: '{}' is inactive", NameOf(owner));
        return {};
    }
    SchedState& s = S();
    auto rec = std::make_unique<Record>();
    Record* r = rec.get();
    r->id = ++s.lastId;
    r->owner = owner;
    r->ownerName = NameOf(owner);
    r->root = std::move(task);
    // Must be set before the first resume: Park finds the record through it, and awaited child
    // tasks copy it from their parent.
    r->root.handle().promise().state = r;
    r->leaf = r->root.handle();
    r->index = s.tasks.size();
    s.tasks.push_back(std::move(rec));
    s.tasksById[r->id] = r;
    if (owner) ++owner->tasks_;
    // Made before Resume, because a task that finishes without waiting is retired there and r is
    // gone. The returned handle then simply reports not running.
    Coroutine handle(r->id);
    Resume(r);
    return handle;
}

void Scheduler::Resume(detail::CoroutineState* state) {
    auto* r = static_cast<Record*>(state);
    r->running = true;
    r->leaf.resume();
    r->running = false;
    // A stop asked for by the running code itself takes effect here, once the frame is suspended
    // and can be destroyed.
    if (r->root.done() || r->stopRequested) Retire(r);
}

void Scheduler::Retire(detail::CoroutineState* state) {
    auto* r = static_cast<Record*>(state);
    SchedState& s = S();
    std::string name = r->owner ? NameOf(r->owner) : r->ownerName;
    Detach(r);
    s.tasksById.erase(r->id);
    // Taken out of the list before the frame is destroyed, so destructors of its locals that call
    // the scheduler no longer find this task.
    std::unique_ptr<Record> owned = std::move(s.tasks[r->index]);
    // Copied out before the frame that holds it is destroyed. A task stopped midway is not done
    // and reports no failure.
    std::exception_ptr failure = owned->root.done() ? owned->root.handle().promise().exception : nullptr;
    owned.reset();  // destroys the frames (and nested tasks' frames)
    if (failure) Log::Error("Task of '{}' failed: {}", name, Describe(failure));
    Compact();
}

void Scheduler::Stop(Coroutine coroutine) {
    Record* r = FindTask(coroutine.id());
    if (!r || r->stopRequested) return;
    r->stopRequested = true;
    Detach(r);
    // A frame cannot be destroyed while it executes; for a running task Resume retires it when
    // control comes back.
    if (!r->running) Retire(r);
}

void Scheduler::StopAll(const Component* owner) {
    if (!owner || owner->tasks_ == 0) return;
    // Ids are gathered first because Stop can compact the list being walked; an id that has ended
    // by its turn is ignored.
    std::vector<uint64_t> ids;
    for (auto& r : S().tasks)
        if (r && r->owner == owner && !r->stopRequested) ids.push_back(r->id);
    for (uint64_t id : ids) Stop(Coroutine(id));
}

bool Scheduler::IsRunning(Coroutine coroutine) {
    Record* r = FindTask(coroutine.id());
    return r && !r->stopRequested;
}

void Scheduler::CountInvoke(Component* owner, int delta) {
    if (owner) owner->invokes_ += delta;
}

InvokeHandle Scheduler::Invoke(Component* owner, std::function<void()> fn, float delay, float repeatRate) {
    if (!fn) return {};
    // Unlike Start, this accepts an inactive owner.
    if (owner && (owner->destroying_ || !owner->owner_)) return {};
    SchedState& s = S();
    auto rec = std::make_unique<InvokeRecord>();
    InvokeRecord* v = rec.get();
    v->id = ++s.lastId;
    v->owner = owner;
    v->ownerName = NameOf(owner);
    v->fn = std::move(fn);
    v->due = Time::timeAsDouble() + (delay > 0 ? delay : 0);
    v->rate = repeatRate;
    v->notBeforeFrame = Time::frameCount() + 1;
    v->index = s.invokes.size();
    s.invokes.push_back(std::move(rec));
    s.invokesById[v->id] = v;
    CountInvoke(owner, 1);
    return InvokeHandle(v->id);
}

void Scheduler::Cancel(InvokeHandle invoke) {
    InvokeRecord* v = FindInvoke(invoke.id());
    if (!v || !v->live) return;
    v->live = false;
    CountInvoke(v->owner, -1);
    v->owner = nullptr;
    S().invokesById.erase(v->id);
    // During Tick the dead record keeps its slot, and the sweep at the end of Tick frees it.
    if (S().ticking == 0) {
        S().invokes[v->index].reset();
        Compact();
    }
}

void Scheduler::CancelAll(const Component* owner) {
    if (!owner || owner->invokes_ == 0) return;
    std::vector<uint64_t> ids;
    for (auto& v : S().invokes)
        if (v && v->live && v->owner == owner) ids.push_back(v->id);
    for (uint64_t id : ids) Cancel(InvokeHandle(id));
}

bool Scheduler::IsPending(InvokeHandle invoke) {
    InvokeRecord* v = FindInvoke(invoke.id());
    return v && v->live;
}

bool Scheduler::HasInvokes(const Component* owner) { return owner && owner->invokes_ > 0; }

void Scheduler::Tick() {
    SchedState& s = S();
    ++s.ticking;
    const int frame = Time::frameCount();
    const double now = Time::timeAsDouble();
    const double realNow = Time::unscaledTimeAsDouble();

    // Tasks started during the loop are appended past n and left for a later Tick. The list may
    // reallocate then, so it is read by index.
    size_t n = s.tasks.size();
    for (size_t i = 0; i < n; ++i) {
        Record* r = s.tasks[i].get();
        if (!r || r->stopRequested || frame < r->notBeforeFrame || OwnerPaused(r->owner)) continue;
        bool ready = true;
        switch (r->wait) {
            case detail::WaitKind::Seconds: ready = now + kEps >= r->until; break;
            case detail::WaitKind::RealSeconds: ready = realNow + kEps >= r->until; break;
            case detail::WaitKind::Until: try { ready = !r->predicate || r->predicate();
                } catch (...) {
                    Log::Error("Task of '{}' failed: {}", r->owner ? NameOf(r->owner) : r->ownerName,
                               Describe(std::current_exception()));
                    Stop(Coroutine(r->id));
                    continue;
                }
                break;
            case detail::WaitKind::NextFrame:
            case detail::WaitKind::None: break;
        }
        if (!ready) continue;
        // Cleared before resuming, since the resumed code may Park again and clearing afterwards
        // would wipe out its new wait.
        r->wait = detail::WaitKind::None;
        r->predicate = nullptr;
        Resume(r);
    }

    size_t m = s.invokes.size();
    for (size_t i = 0; i < m; ++i) {
        InvokeRecord* v = s.invokes[i].get();
        if (!v || !v->live || frame < v->notBeforeFrame || now + kEps < v->due) continue;
        // Inactive owners still get their calls, unlike coroutines; only pending destruction holds
        // them back.
        if (v->owner && (v->owner->pendingDestroy_ || v->owner->owner_->IsPendingDestroy())) continue;
        std::function<void()> fn;
        if (v->rate > 0) {
            // Counted from the previous due time, so lateness does not add up: due 1.0 at rate
            // 0.5, run at 1.1, is next due at 1.5.
            v->due += v->rate;
            v->notBeforeFrame = frame + 1;
            fn = v->fn;
        } else {
            // Retired before it runs, so inside the call its handle is no longer pending and
            // cancelling it does nothing.
            fn = std::move(v->fn);
            v->live = false;
            CountInvoke(v->owner, -1);
            s.invokesById.erase(v->id);
        }
        // Taken before the call, which may destroy the owner.
        std::string name = v->owner ? NameOf(v->owner) : v->ownerName;
        try {
            fn();
        } catch (...) {
            Log::Error("Invoke on '{}' failed: {}", name, Describe(std::current_exception()));
        }
    }

    // Lowered first, because Compact does nothing while the count is above zero.
    --s.ticking;
    for (auto& v : s.invokes)
        if (v && !v->live) v.reset();
    Compact();
}

void Scheduler::Reset() {
    SchedState& s = S();
    for (auto& r : s.tasks)
        if (r) Detach(r.get());
    for (auto& v : s.invokes)
        if (v && v->live) CountInvoke(v->owner, -1);
    // The lists and maps are emptied before any frame is destroyed, so handles used in destructors
    // find nothing. lastId keeps counting, so an old handle cannot match a later task.
    auto tasks = std::move(s.tasks);
    s.tasks.clear();
    s.tasksById.clear();
    s.invokes.clear();
    s.invokesById.clear();
    tasks.clear();
}

// Counts the map, because the list can hold empty slots during Tick.
size_t Scheduler::coroutineCount() { return S().tasksById.size(); }

size_t Scheduler::invokeCount() { return S().invokesById.size(); }

bool Coroutine::IsRunning() const { return Scheduler::IsRunning(*this); }
void Coroutine::Stop() const { Scheduler::Stop(*this); }
bool InvokeHandle::IsPending() const { return Scheduler::IsPending(*this); }
void InvokeHandle::Cancel() const { Scheduler::Cancel(*this); }

}  // namespace engine
