/*
 * Builds a small canvas with a track and a fill, and widens the fill each update to match the
 * progress of a load. Show makes the objects and hands the operation to the component, which
 * shares ownership of it.
 */
#include "app/dev/SceneLoadingBar.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace app {

SceneLoadingBar* SceneLoadingBar::Show(std::shared_ptr<AsyncOperation> operation) {
    if (!operation) return nullptr;
    GameObject* root = GameObject::Create<RectTransform>("SceneLoadingBar");
    auto& scaler = root->AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({720, 1280});
    root->AddComponent<Canvas>();
    GameObject* track = GameObject::Create<RectTransform>("track", &root->transform());
    auto* t = track->GetComponent<RectTransform>();
    t->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t->SetSizeDelta({kWidth, kHeight});
    track->AddComponent<Image>().SetColor({1, 1, 1, 0.2f});
    GameObject* fill = GameObject::Create<RectTransform>("fill", &track->transform());
    auto* f = fill->GetComponent<RectTransform>();
    // Anchored to the track's left edge over its full height: the width is then set outright, a
    // height of 0 means the track's own, and the left pivot makes it grow rightwards.
    f->SetAnchors({0, 0}, {0, 1});
    f->SetPivot({0, 0.5f});
    f->SetSizeDelta({0, 0});
    fill->AddComponent<Image>().SetColor({0.96f, 0.76f, 0.26f, 1});
    auto& bar = root->AddComponent<SceneLoadingBar>();
    bar.operation_ = std::move(operation);
    bar.fill_ = Handle<RectTransform>(f);
    return &bar;
}

void SceneLoadingBar::Update() {
    RectTransform* fill = fill_.get();
    if (!fill || !operation_) return;
    // Half way gives 240 of the 480 units.
    fill->SetSizeDelta({kWidth * std::clamp(operation_->progress(), 0.0f, 1.0f), 0});
}

}  // namespace app
