#pragma once
// The loader scene: consent on the first run, then the services, the device permissions and the
// scene "Game" loaded behind a progress bar that fills in about 2 s.
#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class SceneLoadSteps;
}  // namespace engine

class UILoader : public engine::Component {
public:
    static constexpr const char* kGameScene = "Game";
    static constexpr const char* kPermissionsKey = "first_request_permissions";

    engine::Handle<engine::Image> uiBar;
    float curProgressValue = 0;
    std::shared_ptr<engine::AsyncOperation> operation;
    bool loadCompleted = false;
    bool isPausing = false;

    void CheckServies();
    void StartLoader();
    // Entry points no start-up step calls; controls of the loader scene may.
    void ShowPermissionsWindow();
    void OnButtonStart();
    void GoToHome();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Task RequestPermissions();
    engine::Task AsyncLoading();
    engine::Task AskWhenReady(std::shared_ptr<engine::SceneLoadSteps> pictures);
    void AskForConsent();
};
