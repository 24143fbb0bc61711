#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/tween/PropertyTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// Owns every tween and advances them once per frame. Tweens made before an Update (including
// during the frame's Update phase) advance in it; tweens made by tween callbacks wait for the
// next one. Killed and finished tweens are freed at the end of an Update.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Any kind of tween; the constructor's first parameter is the manager.
    template <class T, class... Args>
    T& Create(Args&&... args) {
        auto owned = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& ref = *owned;
        Register(std::move(owned));
        return ref;
    }

    // Any value through a getter and a setter.
    template <class T>
    PropertyTween<T>& To(TweenTarget target, typename PropertyTween<T>::Getter get,
                         typename PropertyTween<T>::Setter set, T end, float duration) {
        return Create<PropertyTween<T>>(std::move(target), std::move(get), std::move(set), end, duration);
    }

    Sequence& NewSequence(TweenTarget target = {});

    void Update(float deltaTime);

    // Kills the tweens whose target or object id is `targetOrId`. O(tweens of that key).
    int Kill(const void* targetOrId, bool complete = false);
    int Kill(std::string_view id, bool complete = false);
    int Kill(const char* id, bool complete = false) { return Kill(std::string_view(id), complete); }
    int KillAll(bool complete = false);
    // Forgets every tween without running any callback (their targets are being torn down).
    void Clear();

    bool IsTweening(const void* targetOrId) const;
    bool IsTweening(std::string_view id) const;
    bool IsTweening(const char* id) const { return IsTweening(std::string_view(id)); }
    // Tweens that run or wait for their first update, not counting those inside sequences.
    int ActiveCount() const;

    // Randomness of shakes; seed it for repeatable runs.
    std::mt19937& Random() { return random_; }
    void SetRandomSeed(std::uint32_t seed) { random_.seed(seed); }

private:
    friend class Tween;
    friend class Sequence;
    friend class TweenHandle;

    struct Slot {
        Tween* tween = nullptr;
        std::uint32_t generation = 0;
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using List = std::vector<Tween*>;

    std::uint32_t AcquireSlot(Tween* tween);
    void ReleaseSlot(std::uint32_t slot);
    Tween* FromSlot(std::uint32_t slot, std::uint32_t generation) const;
    std::uint32_t Generation(std::uint32_t slot) const { return slots_[slot].generation; }

    void Register(std::unique_ptr<Tween> tween);
    std::unique_ptr<Tween> Adopt(Tween& tween);
    void Index(Tween& tween);
    void Unindex(Tween& tween);
    static int KillList(List list, bool complete);
    void Compact();

    std::vector<std::unique_ptr<Tween>> active_;
    std::vector<std::unique_ptr<Tween>> pending_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::unordered_map<const void*, List> byKey_;
    std::unordered_map<std::string, List, NameHash, std::equal_to<>> byName_;
    std::mt19937 random_;
    bool updating_ = false;
};

}  // namespace engine
