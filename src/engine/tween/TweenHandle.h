#pragma once

#include <cstdint>

namespace engine {

class Tween;
class TweenManager;

// A weak reference to a tween: reads as null once the tween is freed. Keep this, not a
// Tween&, in fields. It must not outlive its manager.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(const Tween& tween);  // NOLINT: implicit so builder chains can be stored

    Tween* Get() const;
    bool IsActive() const;
    void Kill(bool complete = false) const;
    explicit operator bool() const { return IsActive(); }

private:
    TweenManager* manager_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
