#pragma once

#include <functional>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenOps.h"

namespace engine {

// How a value of T moves between two values; specialise for types without + - and * float.
template <class T>
struct TweenLerp {
    T operator()(const T& a, const T& b, float t) const { return a + (b - a) * t; }
};

template <>
struct TweenLerp<Color> {
    Color operator()(const Color& a, const Color& b, float t) const { return Color::LerpUnclamped(a, b, t); }
};

// Drives one value through a getter and a setter, from the value it has when the tween starts
// (or a given start) to an end value.
template <class T>
class PropertyTween : public TweenOps<PropertyTween<T>> {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    PropertyTween(TweenManager& manager, TweenTarget target, Getter get, Setter set, T end, float duration)
        : TweenOps<PropertyTween<T>>(manager, std::move(target), duration),
          end_(end),
          get_(std::move(get)),
          set_(std::move(set)),
          endGiven_(end) {}

    // Start from this value instead of the value found when the tween starts.
    PropertyTween& From(T start) {
        if (this->CanRetime("From")) {
            start_ = start;
            hasFrom_ = true;
        }
        return *this;
    }
    // The end value is an offset from the start value.
    PropertyTween& SetRelative(bool relative = true) {
        if constexpr (!kAddable) {
            Log::Warning("Tween: SetRelative ignored on a value that cannot be added");
        } else if (this->CanRetime("SetRelative")) {
            relative_ = relative;
        }
        return *this;
    }

    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

protected:
    void Startup() override {
        // A nested tween starts mid-sequence, after callbacks that may have destroyed its target.
        if (!this->Target().Alive()) {
            this->Drop();
            return;
        }
        if (!hasFrom_ && get_) start_ = get_();
        if constexpr (kAddable) {
            end_ = relative_ ? start_ + endGiven_ : endGiven_;
        } else {
            end_ = endGiven_;
        }
        Prepare();
    }

    void Render(double, double to, bool) override {
        const double d = this->DurationValue();
        const float p = d > 0 ? static_cast<float>(to / d) : 1.0f;
        // Checked right before writing: a callback earlier in this frame may have destroyed it.
        if (!this->Target().Alive()) {
            this->Drop();
            return;
        }
        if (set_) set_(ValueAt(p, EaseValue(this->GetEase(), p)));
    }

    // Hook for kinds that derive more state from the start value.
    virtual void Prepare() {}
    // p is the linear progress, eased the curve's value at p. The ends are exact.
    virtual T ValueAt(float p, float eased) const {
        if (p >= 1.0f) return end_;
        if (p <= 0.0f) return start_;
        return TweenLerp<T>{}(start_, end_, eased);
    }

    T start_{};
    T end_;

private:
    static constexpr bool kAddable = requires(const T& a, const T& b) { a + b; };

    Getter get_;
    Setter set_;
    T endGiven_;
    bool hasFrom_ = false;
    bool relative_ = false;
};

}  // namespace engine
