#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "foundation/events/GlobalDelegate.h"

namespace NxaEvents {

// Raised when a handler or a dispatch does not fit the argument list of an event's handlers.
class EventSignatureError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The process-wide bus: event name to an ordered, immutable chain of handlers. Every change
// builds a new chain, so a dispatch runs over the chain as it was when the dispatch began.
class GlobalEvent {
public:
    template <class... Args>
    using GlobalDelegate = NxaEvents::GlobalDelegate<Args...>;

    template <class... Args>
    static void Addlistener(std::string_view eventType, const GlobalDelegate<Args...>& callback) {
        Listen(eventType, callback);
    }
    template <class R, class M>
    static void Addlistener(std::string_view eventType, R* receiver, M member) {
        Listen(eventType, NxaEvents::GlobalDelegate(receiver, member));
    }
    template <class... Args>
    static void Removelistener(std::string_view eventType, const GlobalDelegate<Args...>& callback) {
        Remove(eventType, callback);
    }
    template <class R, class M>
    static void Removelistener(std::string_view eventType, R* receiver, M member) {
        Remove(eventType, NxaEvents::GlobalDelegate(receiver, member));
    }

    // Argument types come from the arguments (a string literal counts as std::string) unless
    // they are given explicitly: Dispatcher<Chess*>("select-block-cell", tile).
    template <class... Explicit, class... Given>
    static void Dispatcher(std::string_view eventType, Given&&... args) {
        if constexpr (sizeof...(Explicit) == 0) {
            DispatchAs<ArgumentType<Given>...>(eventType, std::forward<Given>(args)...);
        } else {
            DispatchAs<Explicit...>(eventType, std::forward<Given>(args)...);
        }
    }

    template <class... Args>
    static void Listen(std::string_view eventType, const GlobalDelegate<Args...>& callback);
    template <class... Args>
    static void Remove(std::string_view eventType, const GlobalDelegate<Args...>& callback);

    static GlobalEvent& Instance();
    // Forgets every handler of every event.
    void Dispose();

    // Handlers currently registered under a name (0 when it has no entry).
    static int ListenerCount(std::string_view eventType);

private:
    struct ChainBase {
        virtual ~ChainBase() = default;
        // Chains are made non-const (make_shared<Chain>) and changed in place only while no
        // dispatch holds a snapshot of them; a dispatch in progress keeps its copy.
        virtual int Size() const = 0;
    };
    // Handlers in the order added. A removal finds its handler through the receiver index and
    // only marks it gone (a level start removes hundreds of tiles' handlers, each would scan and
    // shift the list); the gone ones are dropped once they are half the list.
    template <class... Args>
    struct Chain : ChainBase {
        static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
        struct Entry {
            GlobalDelegate<Args...> handler;
            bool live = true;
        };
        std::vector<Entry> entries;
        std::unordered_multimap<const void*, std::size_t> byReceiver;  // live entries by position
        int live = 0;

        int Size() const override { return live; }
        void Append(const GlobalDelegate<Args...>& handler) {
            byReceiver.emplace(handler.Identity().Receiver(), entries.size());
            entries.push_back({handler, true});
            ++live;
        }
        // The position of the last live handler equal to `handler`, or kNone.
        std::size_t Find(const GlobalDelegate<Args...>& handler) const {
            std::size_t found = kNone;
            const auto [first, last] = byReceiver.equal_range(handler.Identity().Receiver());
            for (auto it = first; it != last; ++it)
                if (entries[it->second].handler == handler && (found == kNone || it->second > found))
                    found = it->second;
            return found;
        }
        void Drop(std::size_t at) {
            const auto [first, last] = byReceiver.equal_range(entries[at].handler.Identity().Receiver());
            for (auto it = first; it != last; ++it)
                if (it->second == at) {
                    byReceiver.erase(it);
                    break;
                }
            entries[at].live = false;
            entries[at].handler = {};
            --live;
            if (entries.size() >= 16 && static_cast<std::size_t>(live) * 2 < entries.size()) Compact();
        }
        void Compact() {
            std::vector<Entry> kept;
            kept.reserve(static_cast<std::size_t>(live));
            for (Entry& e : entries)
                if (e.live) kept.push_back(std::move(e));
            entries.clear();
            byReceiver.clear();
            live = 0;
            for (const Entry& e : kept) Append(e.handler);
        }
    };

    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Dictionary = std::unordered_map<std::string, std::shared_ptr<const ChainBase>, NameHash, std::equal_to<>>;

    template <class T>
    using ArgumentType =
        std::conditional_t<std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*>,
                           std::string, std::remove_cvref_t<T>>;

    template <class... Args, class... Given>
    static void DispatchAs(std::string_view eventType, Given&&... args);
    // Applies `change` to the chain at `it`: in place when no dispatch holds it (no copy of every
    // handler), else to a copy, so that a dispatch in progress keeps the chain as it was.
    template <class... Args, class Change>
    static void ChangeChain(Dictionary::iterator it, const Chain<Args...>& current, Change change) {
        if (it->second.use_count() == 1) {
            change(const_cast<Chain<Args...>&>(current));
            return;
        }
        auto next = std::make_shared<Chain<Args...>>(current);
        change(*next);
        it->second = std::move(next);
    }

    static Dictionary& ListenerDictionary();
    [[noreturn]] static void ThrowMismatch(std::string_view eventType, std::string_view what);
};

template <class... Args>
void GlobalEvent::Listen(std::string_view eventType, const GlobalDelegate<Args...>& callback) {
    Dictionary& dict = ListenerDictionary();
    auto it = dict.find(eventType);
    if (it == dict.end()) {
        auto chain = std::make_shared<Chain<Args...>>();
        chain->Append(callback);
        dict.emplace(std::string(eventType), std::move(chain));
        return;
    }
    auto current = dynamic_cast<const Chain<Args...>*>(it->second.get());
    if (current == nullptr) ThrowMismatch(eventType, "listener");
    // A handler that is already the whole chain is not added again; otherwise it is appended.
    if (current->live == 1 && current->Find(callback) != Chain<Args...>::kNone) return;
    ChangeChain(it, *current, [&callback](Chain<Args...>& chain) { chain.Append(callback); });
}

template <class... Args>
void GlobalEvent::Remove(std::string_view eventType, const GlobalDelegate<Args...>& callback) {
    Dictionary& dict = ListenerDictionary();
    auto it = dict.find(eventType);
    if (it == dict.end()) return;
    auto current = dynamic_cast<const Chain<Args...>*>(it->second.get());
    if (current == nullptr) return;
    const std::size_t at = current->Find(callback);
    if (at == Chain<Args...>::kNone) return;
    if (current->live == 1) {
        dict.erase(it);
        return;
    }
    ChangeChain(it, *current, [at](Chain<Args...>& chain) { chain.Drop(at); });
}

template <class... Args, class... Given>
void GlobalEvent::DispatchAs(std::string_view eventType, Given&&... args) {
    std::shared_ptr<const ChainBase> snapshot;
    {
        Dictionary& dict = ListenerDictionary();
        auto it = dict.find(eventType);
        if (it == dict.end()) return;
        snapshot = it->second;
    }
    auto chain = dynamic_cast<const Chain<Args...>*>(snapshot.get());
    if (chain == nullptr) ThrowMismatch(eventType, "dispatch");
    // Converted once, so every handler sees the same values.
    std::tuple<const Args...> values(std::forward<Given>(args)...);
    for (const auto& entry : chain->entries) {
        if (entry.live) std::apply([&entry](const Args&... a) { entry.handler(a...); }, values);
    }
}

}  // namespace NxaEvents
