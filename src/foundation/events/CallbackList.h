#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/events/GlobalDelegate.h"

namespace NxaEvents {

// An ordered list of handlers, called in the order of adding. Changing the list while it is
// being invoked affects the next invocation only.
template <class... Args>
class CallbackList {
public:
    using Handler = GlobalDelegate<Args...>;

    void AddListener(Handler handler) { Mutable().push_back(std::move(handler)); }
    template <class R, class M>
    void AddListener(R* receiver, M member) {
        AddListener(Handler(receiver, member));
    }
    // Removes every registration of that (receiver, member).
    void RemoveListener(const Handler& handler) {
        auto& list = Mutable();
        list.erase(std::remove(list.begin(), list.end(), handler), list.end());
    }
    template <class R, class M>
    void RemoveListener(R* receiver, M member) {
        RemoveListener(Handler(receiver, member));
    }
    void RemoveAllListeners() { handlers_.reset(); }

    void Invoke(const Args&... args) const {
        auto snapshot = handlers_;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) handler(args...);
    }

    int Count() const { return handlers_ ? static_cast<int>(handlers_->size()) : 0; }

private:
    std::vector<Handler>& Mutable() {
        // Copy on write: a running Invoke keeps its own reference to the old list.
        if (!handlers_) {
            handlers_ = std::make_shared<std::vector<Handler>>();
        } else if (handlers_.use_count() > 1) {
            handlers_ = std::make_shared<std::vector<Handler>>(*handlers_);
        }
        return *handlers_;
    }

    std::shared_ptr<std::vector<Handler>> handlers_;
};

}  // namespace NxaEvents
