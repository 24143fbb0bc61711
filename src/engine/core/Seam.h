#pragma once
// The one place behind a "real or stand-in" choice: what is installed, and the default that
// Install(nullptr) puts back. A holder class keeps one Seam per interface in its .cpp and hands
// out its calls (`static I& Instance()` and `Install`). The default is made on first use.
#include <memory>
#include <utility>

namespace engine {

template <class I, class Default>
class Seam {
public:
    static I& Current() { return *Slot(); }

    // nullptr puts a new Default in place. Returns the previous one.
    static std::unique_ptr<I> Install(std::unique_ptr<I> next) {
        if (!next) next = std::make_unique<Default>();
        std::swap(Slot(), next);
        return next;
    }

private:
    static std::unique_ptr<I>& Slot() {
        static std::unique_ptr<I> current = std::make_unique<Default>();
        return current;
    }
};

}  // namespace engine
