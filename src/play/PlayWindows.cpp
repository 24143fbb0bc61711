/*
 * Routes window requests through one shared slot. Instance reads the slot on each call and Install
 * swaps its content, so a new implementation takes effect at the next request. The fallback logs
 * each open request and answers false, which callers receive as an ordinary result.
 */
#include "play/PlayWindows.h"

#include "engine/core/Log.h"
#include "engine/core/Seam.h"

namespace {

class NoPlayWindows : public IPlayWindows {
public:
    bool OpenTopState() override { return Missing("UITopState"); }
    bool OpenHome() override { return Missing("UIGameHome"); }
    bool OpenGameMain() override { return Missing("UIGameMain"); }
    // Closing has no result to give, so it does not log either.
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

using Slot = engine::Seam<IPlayWindows, NoPlayWindows>;

}  // namespace

IPlayWindows& PlayWindows::Instance() { return Slot::Current(); }

std::unique_ptr<IPlayWindows> PlayWindows::Install(std::unique_ptr<IPlayWindows> windows) {
    return Slot::Install(std::move(windows));
}
