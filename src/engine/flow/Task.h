#pragma once
// A timed sequence written as a C++20 coroutine:
//
//   Task Board::Refresh() { co_await Wait(0.5f); CheckSolution(); }
//   StartCoroutine(Refresh());
//
// A Task owns its coroutine frame: destroying or overwriting it destroys the frame. It does not run
// until started with StartCoroutine (or awaited by another task, which runs it on the spot and
// continues when it finishes; an exception in it is rethrown in the awaiting task).
#include <exception>
#include <utility>

#include "engine/flow/CoroutineSupport.h"

#include "engine/flow/CoroutineState.h"

namespace engine {

class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept {
            promise_type& p = h.promise();
            if (p.continuation) {
                if (p.state) p.state->leaf = p.continuation;
                return p.continuation;
            }
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::CoroutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };

    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
            promise_type& p = child.promise();
            p.continuation = parent;
            p.state = parent.promise().state;
            if (p.state) p.state->leaf = child;
            return child;
        }
        void await_resume() const {
            if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
        }
    };

    Task() = default;
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        if (h_) h_.destroy();
    }

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return h_ && h_.done(); }
    Handle handle() const { return h_; }

    Awaiter operator co_await() const& noexcept { return {h_}; }
    Awaiter operator co_await() const&& noexcept { return {h_}; }

private:
    explicit Task(Handle h) : h_(h) {}
    Handle h_;
};

}  // namespace engine
