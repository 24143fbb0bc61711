#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "foundation/events/HandlerIdentity.h"

namespace NxaEvents {

// A handler of 0 to 5 arguments: a receiver and its member function (or a free function), called
// with the event's arguments. Equality is the (receiver, member) pair, never the call itself.
template <class... Args>
class GlobalDelegate {
    static_assert(sizeof...(Args) <= 5, "handlers take at most five arguments");

public:
    using Function = std::function<void(const Args&...)>;

    GlobalDelegate() = default;

    template <class R, class C, class... P>
    requires std::derived_from<R, C> &&
        (std::same_as<std::remove_cvref_t<P>, Args>&&...)GlobalDelegate(R* receiver, void (C::*member)(P...))
        : id_(HandlerIdentity::Of(static_cast<const C*>(receiver), member)),
          fn_([target = static_cast<C*>(receiver), member](const Args&... args) { (target->*member)(args...); }) {}

    template <class R, class C, class... P>
    requires std::derived_from<R, C> &&
        (std::same_as<std::remove_cvref_t<P>, Args>&&...)GlobalDelegate(const R* receiver,
                                                                        void (C::*member)(P...) const)
        : id_(HandlerIdentity::Of(static_cast<const C*>(receiver), member)),
          fn_([target = static_cast<const C*>(receiver), member](const Args&... args) { (target->*member)(args...); }) {
    }

    template <class... P>
    requires(std::same_as<std::remove_cvref_t<P>, Args>&&...)
        GlobalDelegate(void (*function)(P...))  // NOLINT: implicit like a plain function reference
        : id_(HandlerIdentity::Of(nullptr, function)), fn_([function](const Args&... args) { function(args...); }) {}

    // For callables without a member: `owner` and `key` stand in for (receiver, member).
    GlobalDelegate(const void* owner, int key, Function fn)
        : id_(HandlerIdentity::Of(owner, key)), fn_(std::move(fn)) {}

    void operator()(const Args&... args) const {
        if (fn_) fn_(args...);
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    bool operator==(const GlobalDelegate& other) const { return id_ == other.id_; }
    const HandlerIdentity& Identity() const { return id_; }

private:
    HandlerIdentity id_;
    Function fn_;
};

// Deduction from a member or function: the handler's parameters without references or const.
template <class R, class C, class... P>
GlobalDelegate(R*, void (C::*)(P...)) -> GlobalDelegate<std::remove_cvref_t<P>...>;
template <class R, class C, class... P>
GlobalDelegate(const R*, void (C::*)(P...) const) -> GlobalDelegate<std::remove_cvref_t<P>...>;
template <class... P>
GlobalDelegate(void (*)(P...)) -> GlobalDelegate<std::remove_cvref_t<P>...>;

}  // namespace NxaEvents
