#include "play/PlayWindows.h"

#include "engine/core/Log.h"

namespace {

class NoPlayWindows : public IPlayWindows {
public:
    bool OpenTopState() override { return Missing("UITopState"); }
    bool OpenHome() override { return Missing("UIGameHome"); }
    bool OpenGameMain() override { return Missing("UIGameMain"); }
    void CloseGameMain() override {}
    bool OpenGamePause() override { return Missing("UIGamePause"); }
    bool OpenGameResult(bool) override { return Missing("UIGameResult"); }
    bool OpenTutorialTips(std::function<void()>) override { return Missing("UITutorialTips"); }
    bool OpenPopModel(std::function<void()>, const std::string&, const std::string&) override {
        return Missing("UIPopModelWindow");
    }

private:
    static bool Missing(const char* window) {
        engine::Log::Info("no window layer to open {}", window);
        return false;
    }
};

std::unique_ptr<IPlayWindows>& Current() {
    static std::unique_ptr<IPlayWindows> current = std::make_unique<NoPlayWindows>();
    return current;
}

}  // namespace

IPlayWindows& PlayWindows::Instance() { return *Current(); }

std::unique_ptr<IPlayWindows> PlayWindows::Install(std::unique_ptr<IPlayWindows> windows) {
    if (!windows) windows = std::make_unique<NoPlayWindows>();
    std::swap(Current(), windows);
    return windows;
}
