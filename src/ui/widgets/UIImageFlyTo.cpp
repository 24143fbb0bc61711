/*
 * Sends pooled images from a start point to a target. The Emit forms differ in where they take
 * their points from; all pass through Launch, which fills in defaults and starts a Burst
 * coroutine. Burst takes images from the pool one by one and gives each a tween sequence, whose
 * completion hands the image back through Return. Each burst works on its own copies of the
 * points, so a later Launch does not redirect one already running.
 */
#include "ui/widgets/UIImageFlyTo.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/flow/Wait.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "foundation/pool/BhvEasyPool.h"
#include "foundation/random/PlatformRandom.h"

using namespace engine;
using NxaUtils::BhvEasyPool;

void UIImageFlyTo::Awake() {
    if (bhvEasyPool == nullptr) bhvEasyPool = GetComponent<BhvEasyPool>();
}

// Cosmetic: the unseeded generator, so bursts never disturb a level's seeded draws.
float UIImageFlyTo::RandomRange(float min, float max) const {
    constexpr int kSteps = 1 << 20;
    // Scales an integer draw to a fraction: for 80 to 100, a draw of 524288 is 0.5 and gives 90.
    const float u = static_cast<float>(NxaUtils::PlatformRandom::Range(0, kSteps + 1)) / kSteps;
    return min + (max - min) * u;
}

void UIImageFlyTo::Emit(Vector3 endPos, const Sprites& sprites, float seconds) {
    // An empty sprite list counts as 0, so emitCount images fly with the pictures they already
    // have.
    Launch(transform().position(), endPos, static_cast<int>(sprites.size()), seconds, sprites);
}

void UIImageFlyTo::Emit(Vector3 startPos, Vector3 endPos, int count, float seconds) {
    Launch(startPos, endPos, count, seconds, {});
}

void UIImageFlyTo::Emit(Vector3 endPos, int count, float seconds) { Launch(startPosition, endPos, count, seconds, {}); }

void UIImageFlyTo::Emit(int count, float seconds) {
    const GameObject* target = targetObject.get();
    Launch(transform().position(), target ? target->transform().position() : Vector3{}, count, seconds, {});
}

void UIImageFlyTo::Launch(Vector3 from, Vector3 to, int count, float seconds, Sprites sprites) {
    startPosition = from;
    targetPosition = to;
    // Negative counts fall back to emitCount too.
    const int n = count > 0 ? count : emitCount;
    if (n <= 0) return;
    StartCoroutine(Burst(from, to, n, seconds > 0 ? seconds : duration, std::move(sprites)));
}

GameObject* UIImageFlyTo::Take(Vector3 from, const Sprites& sprites, int k) {
    if (bhvEasyPool == nullptr) {
        Log::Error("UIImageFlyTo on '{}' has no pool of images", name());
        return nullptr;
    }
    GameObject* image = bhvEasyPool->Get();
    if (image == nullptr) return nullptr;
    image->transform().SetPosition(from);
    if (!sprites.empty())
        if (auto* picture = image->GetComponent<Image>()) {
            picture->SetSprite(sprites[static_cast<size_t>(k) % sprites.size()]);
            picture->SetNativeSize();
        }
    return image;
}

void UIImageFlyTo::Return(Handle<GameObject> image) {
    // The image may have been destroyed during its flight, in which case there is nothing to give
    // back.
    GameObject* go = image.get();
    if (go == nullptr) return;
    // Running tweens are stopped before the pool gets the image, or they could still move it after
    // it is handed out again.
    Tweens::Kill(&go->transform());
    go->transform().SetLocalScale({0, 0, 0});
    if (bhvEasyPool) bhvEasyPool->Put(go);
}

// The sprites are taken by value because the coroutine outlives the call that started it.
Task UIImageFlyTo::Burst(Vector3 from, Vector3 to, int n, float d, Sprites sprites) {
    // Spaces the images evenly around a circle; ten of them are 36 degrees apart.
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(n);
    const bool explode = animateType == AnimateType::ExplodeMove || animateType == AnimateType::ExplodeJumpTo;
    for (int k = 0; k < n; ++k) {
        const float angle = static_cast<float>(k) * step;
        if (!explode) {
            if (emitTime > 0) {
                co_await Wait(emitTime);
            } else {
                // Without an emitTime these types release one image per frame, while the explode
                // types start them all in the same frame.
                co_await NextFrame();
            }
        }
        GameObject* image = Take(from, sprites, k);
        // Failing to get an image ends the whole burst; those already flying carry on.
        if (image == nullptr) co_return;
        const float r = RandomRange(radiusMin, radiusMax);
        const Vector3 spread{r * std::cos(angle), r * std::sin(angle), 0};
        Transform& t = image->transform();
        Handle<GameObject> handle(image);
        // The flight can outlast both the image and this component, so the callback holds handles
        // and checks them when it runs.
        Handle<UIImageFlyTo> self(this);
        auto back = [self, handle] {
            if (UIImageFlyTo* fly = self.get()) fly->Return(handle);
        };
        if (explode) {
            if (emitTime > 0) {
                co_await Wait(emitTime);
                // The image can disappear during the wait, and t refers to its transform, so an
                // empty handle skips to the next one.
                if (!handle) continue;
            }
            // The spread takes between 0.1 and 0.5 seconds, so the images do not move in lockstep.
            const float s = 0.3f + RandomRange(-0.2f, 0.2f);
            t.SetLocalScale({0, 0, 0});
            Tweens::Scale(t, 1.0f, s).SetEase(Ease::OutBack);
            Sequence& seq = Tweens::Sequence(t);
            seq.Append(Tweens::LocalMove(t, spread, s)).AppendInterval(moveDelayTime);
            if (animateType == AnimateType::ExplodeMove) {
                seq.Append(Tweens::Move(t, to, d));
            } else {
                seq.Append(Tweens::Jump(t, to, r, 1, d));
            }
            // The shrink has a fixed start while arrival varies with s. With d = 1 and a delay of
            // 0.3 it runs from 1.6 to 1.9, and arrival falls between 1.4 and 1.8, so the shrink
            // ends last and completes the sequence.
            seq.Insert(d + moveDelayTime + 0.3f, Tweens::Scale(t, 0.0f, 0.3f)).OnComplete(back);
        } else if (animateType == AnimateType::JumpTo) {
            Tweens::Sequence(t)
                .Append(Tweens::LocalMove(t, spread, 0.3f))
                .AppendInterval(moveDelayTime)
                .Append(Tweens::Jump(t, to, r, 1, d))
                .OnComplete(back);
        } else {
            // CurveTo makes the same jump as JumpTo but without spreading out first.
            Tweens::Sequence(t).AppendInterval(moveDelayTime).Append(Tweens::Jump(t, to, r, 1, d)).OnComplete(back);
        }
    }
}
