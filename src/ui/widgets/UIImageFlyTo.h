#pragma once
// A burst of small pooled images (coins, red packets, icons) that spread from a start point and
// fly to a target one after another. Several bursts may run at once.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/media/Sprite.h"

namespace NxaUtils {
class BhvEasyPool;
}
namespace engine {
class GameObject;
}

class UIImageFlyTo : public engine::Component {
public:
    enum class AnimateType { JumpTo = 0, ExplodeMove = 1, CurveTo = 2, ExplodeJumpTo = 3 };
    using Sprites = std::vector<std::shared_ptr<const engine::Sprite>>;

    NxaUtils::BhvEasyPool* bhvEasyPool = nullptr;
    engine::Vector3 startPosition;
    engine::Vector3 targetPosition;
    engine::Handle<engine::GameObject> targetObject;
    int emitCount = 10;
    float emitTime = 0.05f;
    float duration = 1;
    float moveDelayTime = 0.3f;
    float radiusMin = 80;
    float radiusMax = 100;
    AnimateType animateType = AnimateType::JumpTo;

    // A count of 0 means emitCount and a duration of 0 the duration field, in each form.
    // From the emitter, one image per sprite.
    void Emit(engine::Vector3 endPos, const Sprites& sprites, float duration);
    void Emit(engine::Vector3 startPos, engine::Vector3 endPos, int count, float duration);
    // From the start point of the last burst.
    void Emit(engine::Vector3 endPos, int count, float duration);
    // From the emitter to the target object (the world origin without one).
    void Emit(int count, float duration);

protected:
    void Awake() override;

private:
    void Launch(engine::Vector3 from, engine::Vector3 to, int count, float seconds, Sprites sprites);
    engine::Task Burst(engine::Vector3 from, engine::Vector3 to, int count, float seconds, Sprites sprites);
    // One image at the start point, with its sprite; null without a pool.
    engine::GameObject* Take(engine::Vector3 from, const Sprites& sprites, int k);
    void Return(engine::Handle<engine::GameObject> image);
    float RandomRange(float min, float max) const;
};
