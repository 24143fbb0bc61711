/*
 * Plays one preset tween at a time on its object. RunTween raises isTween once a tween is launched
 * and the completion callback lowers it, so calls in between are ignored. Each tween carries the
 * game object as its id, and OnDestroy kills by that id because the callbacks hold a pointer to
 * this component.
 */
#include "foundation/behaviours/PresetTween.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace NxaUtils {

using engine::Tweens;
using engine::Vector3;

void PresetTween::OnEnable() {
    // Only the first enable records the scale; a later one could catch the object in mid-punch and
    // take that for its resting size.
    if (!scaleKept_) _scale = transform().localScale(), scaleKept_ = true;
}

void PresetTween::OnDestroy() { Tweens::Kill(&gameObject()); }

void PresetTween::RunTween() {
    if (isTween) return;
    engine::Transform& t = transform();
    auto done = [this] { isTween = false; };
    engine::Graphic* graphic = GetComponent<engine::Graphic>();
    switch (type) {
        case TweenType::PunchScale:
            t.SetLocalScale(_scale);
            Tweens::PunchScale(t, Vector3{0.1f, 0.1f, 0.1f} * power, duration, 10, 1)
                .SetId(&gameObject())
                .OnComplete(done);
            break;
        case TweenType::PunchRotate:
            Tweens::PunchRotation(t, Vector3{0, 0, 30} * power, duration, 10, 1).SetId(&gameObject()).OnComplete(done);
            break;
        case TweenType::FadeInOut:
            if (!graphic) {
                engine::Log::Warning("PresetTween on \"{}\": a fade needs a graphic", name());
                // Leaving before isTween is set means a later call can try again.
                return;
            }
            // With power 0.3 the alpha falls to 0.7 and returns to 1; a power of 1 or more reaches
            // 0.
            Tweens::Sequence(gameObject())
                .Append(Tweens::Fade(*graphic, std::clamp(1 - power, 0.0f, 1.0f), duration / 2))
                .Append(Tweens::Fade(*graphic, 1.0f, duration / 2))
                .SetId(&gameObject())
                .OnComplete(done);
            break;
        case TweenType::FadeWave:
            if (!graphic) {
                engine::Log::Warning("PresetTween on \"{}\": a fade needs a graphic", name());
                return;
            }
            t.SetLocalScale(Vector3::zero());
            // The scale is inserted at time 0, so it grows alongside both fades.
            Tweens::Sequence(gameObject())
                .Append(Tweens::Fade(*graphic, 1.0f, duration / 2))
                .Append(Tweens::Fade(*graphic, 0.0f, duration / 2))
                .Insert(0, Tweens::Scale(t, 1 + power, duration))
                .SetId(&gameObject())
                .OnComplete(done);
            break;
    }
    isTween = true;
}

}  // namespace NxaUtils
