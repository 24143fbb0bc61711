#pragma once
// A thin bar across the screen that fills as a background scene load goes on: what a start in a
// developer scene with load steps shows until the scene is ready, instead of one long first
// frame. Plain fills, so that showing it decodes no picture. It goes with the scene it is made in.
#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace app {

class SceneLoadingBar : public engine::Component {
public:
    static constexpr float kWidth = 480;
    static constexpr float kHeight = 12;

    // In the active scene; null for a null operation.
    static SceneLoadingBar* Show(std::shared_ptr<engine::AsyncOperation> operation);

protected:
    void Update() override;

private:
    std::shared_ptr<engine::AsyncOperation> operation_;
    engine::Handle<engine::RectTransform> fill_;
};

}  // namespace app
