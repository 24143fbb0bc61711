#pragma once
// The coroutine support types under their standard names. The web toolchain's libc++ 13 has them
// only in <experimental/coroutine>, which clang 14 also accepts for C++20 coroutines.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
