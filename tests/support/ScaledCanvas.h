#pragma once
// A screen-space canvas scaled to the reference resolution, on a new root object.
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace testsupport {

inline engine::Canvas& ScaledCanvas(const char* name) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name);
    go->AddComponent<engine::CanvasScaler>();
    return go->AddComponent<engine::Canvas>();
}

}  // namespace testsupport
