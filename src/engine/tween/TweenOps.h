#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {

// Fluent setters that return the concrete tween kind, so chains keep kind-specific methods.
template <class Self>
class TweenOps : public Tween {
public:
    Self& SetDelay(float seconds) {
        SetDelayValue(seconds);
        return self();
    }
    // loops: the number of plays; -1 plays without end.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        SetLoopsValue(loops, type);
        return self();
    }
    Self& SetEase(Ease ease) {
        SetEaseValue(ease);
        return self();
    }
    Self& SetId(std::string_view id) {
        SetStringIdValue(id);
        return self();
    }
    // Without this a string literal would pick the object-id overload.
    Self& SetId(const char* id) { return SetId(std::string_view(id)); }
    Self& SetId(const void* object) {
        SetObjectIdValue(object);
        return self();
    }
    // A scene object or component is known by its whole-object address, whatever base it is seen as.
    Self& SetId(const Object* object) { return SetId(object != nullptr ? dynamic_cast<const void*>(object) : nullptr); }
    Self& SetId(const Object& object) { return SetId(&object); }
    // Drops the tween silently once `link` reads as gone, as if it were a target.
    Self& SetLink(TweenTarget link) {
        SetLinkValue(std::move(link));
        return self();
    }
    Self& OnStart(Callback cb) {
        SetOnStart(std::move(cb));
        return self();
    }
    Self& OnUpdate(Callback cb) {
        SetOnUpdate(std::move(cb));
        return self();
    }
    Self& OnComplete(Callback cb) {
        SetOnComplete(std::move(cb));
        return self();
    }
    Self& OnKill(Callback cb) {
        SetOnKill(std::move(cb));
        return self();
    }

protected:
    using Tween::Tween;

private:
    Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace engine
