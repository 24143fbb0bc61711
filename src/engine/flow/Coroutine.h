#pragma once
// Returned by StartCoroutine: stops the coroutine, tells whether it still runs, and can be awaited by
// another task (which continues once it has finished or was stopped).
#include <cstdint>

#include "engine/flow/Wait.h"

namespace engine {

class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(uint64_t id) : id_(id) {}

    uint64_t id() const { return id_; }
    bool IsRunning() const;
    void Stop() const;
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const Coroutine&) const = default;

    struct Awaiter {
        uint64_t id;
        WaitAwaiter inner;
        bool await_ready() const noexcept { return !Coroutine(id).IsRunning(); }
        template <class P>
        bool await_suspend(std::coroutine_handle<P> h) {
            return inner.await_suspend(h);
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const {
        uint64_t id = id_;
        return {id, WaitAwaiter(detail::WaitKind::Until, 0, [id] { return !Coroutine(id).IsRunning(); })};
    }

private:
    uint64_t id_ = 0;
};

// Returned by Invoke / InvokeRepeating.
class InvokeHandle {
public:
    InvokeHandle() = default;
    explicit InvokeHandle(uint64_t id) : id_(id) {}

    uint64_t id() const { return id_; }
    bool IsPending() const;
    void Cancel() const;
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const InvokeHandle&) const = default;

private:
    uint64_t id_ = 0;
};

}  // namespace engine
