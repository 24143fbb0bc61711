#pragma once
// A background scene load. progress rises with the scene's load steps (SceneManager::
// RegisterPreload) and reaches 0.9 once the scene is ready; with
// allowSceneActivation false it holds there; the switch happens at the end of the first frame in
// which it is ready and allowed, and then progress is 1 and isDone true.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class AsyncOperation {
public:
    explicit AsyncOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    const std::string& sceneName() const { return sceneName_; }
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allow_; }
    void SetAllowSceneActivation(bool allow) { allow_ = allow; }
    // Runs right away if already done.
    void OnCompleted(std::function<void()> fn);

    // Scene manager only.
    void MarkLoading(float share) {
        const float p = std::clamp(share, 0.0f, 1.0f) * 0.9f;
        if (!done_ && p > progress_) progress_ = p;
    }
    void MarkReady() { progress_ = done_ ? 1.0f : 0.9f; }
    void MarkDone();

private:
    std::string sceneName_;
    float progress_ = 0;
    bool done_ = false;
    bool allow_ = true;
    std::vector<std::function<void()>> completed_;
};

}  // namespace engine
