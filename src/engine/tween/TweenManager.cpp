/*
 * Stores tweens and advances them frame by frame. A new tween waits in pending_, moves to active_
 * at the next Update, is stepped there, and is taken out by Compact once killed or dropped. The
 * stores, the key and name indexes and the slot table refer to the same tweens; nesting one in a
 * sequence removes it from the stores and indexes but not from its slot. Callbacks may run in the
 * middle of a kill or an Update, so both walk lists that callbacks cannot lengthen.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace engine {
namespace {

void Erase(std::vector<Tween*>& list, Tween* t) {
    auto it = std::find(list.begin(), list.end(), t);
    if (it != list.end()) list.erase(it);
}

std::string Describe(const Tween& t) {
    if (!t.StringId().empty()) return "'" + t.StringId() + "'";
    return "without a name id";
}

}  // namespace

TweenManager::TweenManager() : random_(std::random_device{}()) {}

TweenManager::~TweenManager() {
    // Tweens go first, while the slot table and indexes still exist: members die in reverse order
    // of declaration, which would otherwise leave the tweens until last.
    active_.clear();
    pending_.clear();
}

std::uint32_t TweenManager::AcquireSlot(Tween* tween) {
    if (!freeSlots_.empty()) {
        std::uint32_t s = freeSlots_.back();
        freeSlots_.pop_back();
        // The generation stays as ReleaseSlot left it. A handle to slot 3 at generation 0 stops
        // matching once a release raises it to 1, even with a new tween in the slot.
        slots_[s].tween = tween;
        return s;
    }
    slots_.push_back(Slot{tween, 0});
    return static_cast<std::uint32_t>(slots_.size() - 1);
}

void TweenManager::ReleaseSlot(std::uint32_t slot) {
    slots_[slot].tween = nullptr;
    ++slots_[slot].generation;
    freeSlots_.push_back(slot);
}

Tween* TweenManager::FromSlot(std::uint32_t slot, std::uint32_t generation) const {
    if (slot >= slots_.size() || slots_[slot].generation != generation) return nullptr;
    return slots_[slot].tween;
}

Sequence& TweenManager::NewSequence(TweenTarget target) { return Create<Sequence>(std::move(target)); }

void TweenManager::Register(std::unique_ptr<Tween> tween) {
    Tween& t = *tween;
    t.inPending_ = true;
    // The size before the push is the tween's position, by which Adopt finds it without a search.
    t.storeIndex_ = pending_.size();
    pending_.push_back(std::move(tween));
    Index(t);
}

std::unique_ptr<Tween> TweenManager::Adopt(Tween& tween) {
    auto& store = tween.inPending_ ? pending_ : active_;
    if (tween.storeIndex_ >= store.size() || store[tween.storeIndex_].get() != &tween) {
        Log::Error("Tween: a tween to nest is not owned by this manager");
        return nullptr;
    }
    Unindex(tween);
    // Moving out leaves a null entry, so the storeIndex_ of the other tweens stays right; loops
    // over the stores skip nulls.
    return std::move(store[tween.storeIndex_]);
}

void TweenManager::Index(Tween& t) {
    // Nested tweens stay out, so a kill by key or name cannot end part of a sequence.
    if (t.indexed_ || t.parent_ != nullptr || t.killed_ || t.dropped_) return;
    t.indexed_ = true;
    if (t.target_.key != nullptr) byKey_[t.target_.key].push_back(&t);
    if (t.objectId_ != nullptr && t.objectId_ != t.target_.key) byKey_[t.objectId_].push_back(&t);
    if (!t.stringId_.empty()) byName_[t.stringId_].push_back(&t);
}

// The ids must still be those Index filed the tween under, so change an id only between Unindex
// and Index.
void TweenManager::Unindex(Tween& t) {
    if (!t.indexed_) return;
    t.indexed_ = false;
    auto drop = [&](auto& map, const auto& key) {
        auto it = map.find(key);
        if (it == map.end()) return;
        Erase(it->second, &t);
        // Empty lists are removed because IsTweening takes the mere presence of a key as a yes.
        if (it->second.empty()) map.erase(it);
    };
    if (t.target_.key != nullptr) drop(byKey_, t.target_.key);
    if (t.objectId_ != nullptr && t.objectId_ != t.target_.key) drop(byKey_, t.objectId_);
    if (!t.stringId_.empty()) drop(byName_, t.stringId_);
}

int TweenManager::KillList(List list, bool complete) {
    // A copy: completing runs callbacks that may kill or start other tweens.
    int killed = 0;
    for (Tween* t : list) {
        if (!t->IsActive()) continue;
        // A tween whose target is gone is dropped without callbacks, even with complete set, and
        // is not counted.
        if (!t->TargetsAlive()) {
            t->Drop();
            continue;
        }
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::Kill(const void* targetOrId, bool complete) {
    if (targetOrId == nullptr) return 0;
    auto it = byKey_.find(targetOrId);
    return it == byKey_.end() ? 0 : KillList(it->second, complete);
}

int TweenManager::Kill(std::string_view id, bool complete) {
    auto it = byName_.find(id);
    return it == byName_.end() ? 0 : KillList(it->second, complete);
}

int TweenManager::KillAll(bool complete) {
    // Gathered first, because callbacks run by the kills may add to pending_ and upset a walk over
    // it.
    List all;
    for (auto* store : {&active_, &pending_}) {
        for (auto& t : *store) {
            if (t) all.push_back(t.get());
        }
    }
    return KillList(std::move(all), complete);
}

void TweenManager::Clear() {
    for (auto* store : {&active_, &pending_}) {
        for (auto& t : *store) {
            if (t) t->Drop();
        }
    }
    if (updating_) return;  // freed at the end of the running Update
    active_.clear();
    pending_.clear();
}

bool TweenManager::IsTweening(const void* targetOrId) const {
    return targetOrId != nullptr && byKey_.count(targetOrId) > 0;
}

bool TweenManager::IsTweening(std::string_view id) const { return byName_.find(id) != byName_.end(); }

int TweenManager::ActiveCount() const {
    int n = 0;
    for (auto* store : {&active_, &pending_}) {
        for (auto& t : *store) {
            if (t && t->IsActive()) ++n;
        }
    }
    return n;
}

void TweenManager::Update(float deltaTime) {
    if (updating_) {
        Log::Warning("Tween: Update called from inside a tween callback; ignored");
        return;
    }
    updating_ = true;
    for (auto& t : pending_) {
        if (!t) continue;
        t->inPending_ = false;
        t->storeIndex_ = active_.size();
        active_.push_back(std::move(t));
    }
    pending_.clear();

    // Negative and NaN deltas become 0, so a frame cannot move time backwards.
    const double dt = deltaTime > 0 ? deltaTime : 0;
    const std::size_t count = active_.size();  // tweens made from here on wait in pending_
    for (std::size_t i = 0; i < count; ++i) {
        Tween* t = active_[i].get();
        if (t == nullptr || t->Halted() || t->completed_) continue;
        if (!t->TargetsAlive()) {
            t->Drop();
            continue;
        }
        try {
            t->Step(t->time_ + dt);
        } catch (const std::exception& e) {
            Log::Error("Tween {}: a callback threw '{}'; the tween is dropped", Describe(*t), e.what());
            t->Drop();
        } catch (...) {
            Log::Error("Tween {}: a callback threw; the tween is dropped", Describe(*t));
            t->Drop();
        }
        if (!t->Halted() && t->completed_) t->Finish();
    }
    Compact();
    updating_ = false;
}

void TweenManager::Compact() {
    auto gone = [](const std::unique_ptr<Tween>& t) { return !t || t->killed_ || t->dropped_; };
    active_.erase(std::remove_if(active_.begin(), active_.end(), gone), active_.end());
    // [A, null, C] becomes [A, C] and C's index falls from 2 to 1; with the old index Adopt would
    // refuse C.
    for (std::size_t i = 0; i < active_.size(); ++i) active_[i]->storeIndex_ = i;
}

}  // namespace engine
