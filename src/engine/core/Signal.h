#pragma once
// A small callback list. Listeners may connect or disconnect (themselves or others) while it is
// being emitted; a listener added during an emit is first called by the next one.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class Signal {
public:
    using Id = uint64_t;

    Id Connect(std::function<void(Args...)> fn) {
        auto slot = std::make_shared<Slot>(Slot{++lastId_, std::move(fn), true});
        slots_.push_back(slot);
        return slot->id;
    }
    void Disconnect(Id id) {
        for (auto& s : slots_)
            if (s->id == id) s->live = false;
        Compact();
    }
    void DisconnectAll() {
        for (auto& s : slots_) s->live = false;
        Compact();
    }
    void Emit(Args... args) {
        ++emitting_;
        size_t n = slots_.size();
        for (size_t i = 0; i < n; ++i) {
            std::shared_ptr<Slot> s = slots_[i];  // keeps the callable alive if it disconnects itself
            if (s->live && s->fn) s->fn(args...);
        }
        --emitting_;
        Compact();
    }
    size_t size() const {
        size_t n = 0;
        for (auto& s : slots_) n += s->live ? 1 : 0;
        return n;
    }

private:
    struct Slot {
        Id id;
        std::function<void(Args...)> fn;
        bool live;
    };
    void Compact() {
        if (emitting_ > 0) return;
        std::erase_if(slots_, [](const std::shared_ptr<Slot>& s) { return !s->live; });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
    Id lastId_ = 0;
    int emitting_ = 0;
};

}  // namespace engine
