// The two documents the player can open: the same pair from the consent, settings and withdrawal
// windows, the economy configuration's.
#include "ScreenScene.h"
#include "app/templates/LoaderScene.h"
#include "economy/data/RedpacketConfig.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "services/compliance/AntiAddictionUIKit.h"
#include "ui/screens/UIGameSettings.h"
#include "ui/screens/UIPopPrivacyWindow.h"
#include "ui/screens/economy/UIWithdraw.h"

namespace screentest {
namespace {

using NxaNative::Compliance::AntiAddictionUIKit;
using NxaNative::RedPacket::RedpacketConfig;
using NxaNative::RedPacket::UIWithdraw;

// The tests tap the two document links in each window and compare the platform's list of opened
// addresses, in order, with the expected pair repeated per window. The configured pair travels
// from the settings store through the loader scene into static values on the consent window's
// class, which the later windows use too. The loader therefore has to run before the game windows
// for configured links to show. Each helper taps the agreement first and the privacy policy
// second, and the expected pairs keep that order.
constexpr const char* kPrivacy = "https://example.com/release/privacy";
constexpr const char* kAgreement = "https://example.com/release/agreement";

class DocumentLinksTest : public ScreenScene {
protected:
    // The links are static and outlive the test, so the built-in ones are put back; otherwise the
    // test without configured links would depend on which test ran before it.
    void TearDown() override {
        UIPopPrivacyWindow::SetPrivacyPolicyURL(RedpacketConfig::kDefaultPrivacyPolicy);
        UIPopPrivacyWindow::SetUserAgreementURL(RedpacketConfig::kDefaultUserAgreement);
        AntiAddictionUIKit::Reset();
        ScreenScene::TearDown();
    }
    // The first run's consent window, in the loader scene, with the configured links.
    void ConsentWindowOpensBoth() {
        // The platform and its list of opened links survive this reset, so the test can add up the
        // taps of both helpers.
        Engine::Reset();
        AntiAddictionUIKit::Reset();
        SceneManager::RegisterScene(templates::LoaderScene::kName, [](Scene& s) { templates::LoaderScene::Build(s); });
        // Registered with an empty build, so that loading this scene brings up nothing of the
        // game.
        SceneManager::RegisterScene("Game", [](Scene&) {});
        SceneManager::LoadScene(templates::LoaderScene::kName);
        Frames(2);
        auto* privacy = UIManager::Instance->GetWindow<UIPopPrivacyWindow>();
        ASSERT_NE(privacy, nullptr);
        TapOn(*privacy, "content/agreement");
        TapOn(*privacy, "content/privacy");
    }
    // The settings and withdrawal windows of the game scene.
    void GameWindowsOpenBoth() {
        Engine::Reset();
        // The reset ended the earlier UI, so the fixture's canvas and manager are pointed at the
        // newly built one before a window is opened.
        canvas = templates::GameSceneUI::Build();
        manager = UIManager::Instance;
        auto* settings = manager->OpenWindow<UIGameSettings>();
        settings->Init();
        // The window gets half a second to arrive before its links are tapped.
        RunFor(0.5f);
        TapOn(*settings, "content/agreement");
        TapOn(*settings, "content/privacy");
        auto* withdraw = manager->OpenWindow<UIWithdraw>();
        withdraw->Init(nullptr);
        RunFor(0.5f);
        TapOn(*withdraw, "page/agreement/agreement");
        TapOn(*withdraw, "page/agreement/privacy");
    }
};

TEST_F(DocumentLinksTest, EveryWindowOpensTheConfiguredPairAfterTheLoaderSetsThemUp) {
    // Stored before the loader scene runs, since that is where the settings are taken up.
    SettingsStore::Shared().SetString(RedpacketConfig::kPrivacyPolicyKey, kPrivacy);
    SettingsStore::Shared().SetString(RedpacketConfig::kUserAgreementKey, kAgreement);
    ConsentWindowOpensBoth();
    GameWindowsOpenBoth();
    const std::vector<std::string> pair = {kAgreement, kPrivacy};
    std::vector<std::string> all;
    // Three windows with two links each make six entries, so a missing or doubled opening fails as
    // well as a wrong address.
    for (int window = 0; window < 3; ++window) all.insert(all.end(), pair.begin(), pair.end());
    EXPECT_EQ(platform->OpenedUrls(), all) << "consent, settings, withdrawal";
}

TEST_F(DocumentLinksTest, WithoutConfiguredLinksEveryWindowOpensTheSameBuiltInPair) {
    // A game started in its own scene never ran the loader.
    GameWindowsOpenBoth();
    const std::vector<std::string> pair = {RedpacketConfig::kDefaultUserAgreement,
                                           RedpacketConfig::kDefaultPrivacyPolicy};
    // Two windows are opened here, so the pair is expected twice.
    std::vector<std::string> all = pair;
    all.insert(all.end(), pair.begin(), pair.end());
    EXPECT_EQ(platform->OpenedUrls(), all);
}

}  // namespace
}  // namespace screentest
