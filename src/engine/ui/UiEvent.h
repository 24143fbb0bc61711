#pragma once
// The callback list of a widget (a button's onClick, a slider's onValueChanged). Listeners added in
// code belong to this widget only: a copy of the widget (Instantiate) starts without them.
#include <functional>

#include "engine/core/Signal.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Id = typename Signal<Args...>::Id;

    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    Id AddListener(std::function<void(Args...)> fn) { return signal_.Connect(std::move(fn)); }
    void RemoveListener(Id id) { signal_.Disconnect(id); }
    void RemoveAllListeners() { signal_.DisconnectAll(); }
    void Invoke(Args... args) { signal_.Emit(args...); }
    size_t listenerCount() const { return signal_.size(); }

private:
    Signal<Args...> signal_;
};

}  // namespace engine
