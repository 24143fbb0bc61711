#pragma once
// What a component needs so that Tweens can drive it: the accessor pairs the UI types expose.
// Any component with the pair works, so images, labels and canvas groups need no tween code.
#include <concepts>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

template <class G>
concept HasColor = std::derived_from<G, Component> && requires(G& g, const engine::Color& c) {
    { g.color() } -> std::convertible_to<engine::Color>;
    g.SetColor(c);
};

template <class G>
concept HasAlpha = std::derived_from<G, Component> && requires(G& g, float a) {
    { g.alpha() } -> std::convertible_to<float>;
    g.SetAlpha(a);
};

// Something that can be faded: its own alpha (a canvas group) or its colour's alpha (an image).
template <class G>
concept Fadable = HasAlpha<G> || HasColor<G>;

template <class G>
concept HasFillAmount = std::derived_from<G, Component> && requires(G& g, float f) {
    { g.fillAmount() } -> std::convertible_to<float>;
    g.SetFillAmount(f);
};

template <class R>
concept HasAnchoredPosition = std::derived_from<R, Component> && requires(R& r, Vector2 p) {
    { r.anchoredPosition() } -> std::convertible_to<Vector2>;
    r.SetAnchoredPosition(p);
};

template <class R>
concept HasSizeDelta = std::derived_from<R, Component> && requires(R& r, Vector2 s) {
    { r.sizeDelta() } -> std::convertible_to<Vector2>;
    r.SetSizeDelta(s);
};

}  // namespace engine
