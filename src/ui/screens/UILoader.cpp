#include "ui/screens/UILoader.h"

#include <algorithm>

#include "economy/data/RedpacketConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoadSteps.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/flow/Wait.h"
#include "engine/media/Renderer.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "play/GameSave.h"
#include "services/ads/RPAdManagerWrapper.h"
#include "services/startup/NativeServices.h"
#include "ui/UIManager.h"
#include "ui/UIPopModelWindow.h"
#include "ui/screens/UIPopPrivacyWindow.h"

using namespace engine;
using NxaNative::Ads::RPAdManagerWrapper;

namespace {
// The consent window draws from the UI sheet, 10 MB of pixels.
constexpr const char* kWindowSheet = "atlas/ui";
constexpr long kBandPixels = 192 * 1024, kUploadPixels = 512 * 1024;  // about 2-3 ms each
}  // namespace

void UILoader::Start() { CheckServies(); }

void UILoader::CheckServies() {
    // One pair of document links for every window that opens them: the economy configuration's.
    using NxaNative::RedPacket::RedpacketConfig;
    UIPopPrivacyWindow::SetPrivacyPolicyURL(RedpacketConfig::URL_Privacy_Policy());
    UIPopPrivacyWindow::SetUserAgreementURL(RedpacketConfig::URL_User_Agreement());
    if (UIPopPrivacyWindow::HasAgree()) {
        StartLoader();
        return;
    }
    isPausing = true;
    // The window's pictures are decoded and uploaded a slice a frame first: the frame it opens in
    // would otherwise do it all (about 20 ms here).
    auto pictures = std::make_shared<SceneLoadSteps>();
    pictures->AddInPieces([] { return Resources::Shared().DecodeSome(kWindowSheet, true, kBandPixels); });
    pictures->AddInPieces([] {
        const auto atlas = Resources::Shared().LoadSpriteAtlas(kWindowSheet);
        if (!atlas || atlas->GetSprites().empty()) return true;
        return Renderer::Current().PrepareSome(atlas->GetSprites().front()->texture, kUploadPixels);
    });
    pictures->RunSlice(SceneLoadSteps::Seconds(SceneManager::kLoadSliceSeconds));
    if (pictures->Done()) {
        AskForConsent();
    } else {
        StartCoroutine(AskWhenReady(std::move(pictures)));
    }
}

Task UILoader::AskWhenReady(std::shared_ptr<SceneLoadSteps> pictures) {
    auto ready = WaitUntil([pictures] {
        pictures->RunSlice(SceneLoadSteps::Seconds(SceneManager::kLoadSliceSeconds));
        return pictures->Done();
    });
    co_await ready;
    AskForConsent();
}

void UILoader::AskForConsent() {
    UIPopPrivacyWindow* privacy = UIManager::Instance ? UIManager::Instance->OpenWindow<UIPopPrivacyWindow>() : nullptr;
    if (privacy == nullptr) {
        // Nothing may start without consent; the bar stays where it is.
        Log::Error("UILoader: no consent window to ask with; the game cannot start");
        return;
    }
    Handle<UILoader> self(this);
    privacy->Init([self](bool agreed) {
        if (!agreed) {
            Platform::Current().Quit();
        } else if (UILoader* loader = self.get()) {
            loader->StartLoader();
        }
    });
}

void UILoader::StartLoader() {
    isPausing = false;
    NxaNative::NativeServices::StartForLoader();
    StartCoroutine(RequestPermissions());
    StartCoroutine(AsyncLoading());
}

Task UILoader::RequestPermissions() {
    co_await Wait(0.2f);
    RPAdManagerWrapper::Instance().RequestPermissions();
}

Task UILoader::AsyncLoading() {
    operation = SceneManager::LoadSceneAsync(kGameScene);
    if (!operation) co_return;
    operation->SetAllowSceneActivation(false);
    // The awaiter is a named local: g++ 12 destroys a temporary lambda inside a co_await twice when
    // the task is dropped while suspended, releasing the operation one time too many.
    auto loaded = WaitUntil([op = operation] { return op->isDone(); });
    co_await loaded;
}

void UILoader::Update() {
    if (isPausing) return;
    // The bar shows no more than has loaded (progress 0.9 is a scene ready to show), also after
    // the switch was released to a load that is not ready yet.
    const float loaded = operation ? std::min(1.0f, operation->progress() / 0.9f) : 1.0f;
    if (loadCompleted) {
        if (Image* bar = uiBar.get()) bar->SetFillAmount(std::min(curProgressValue / 100, loaded));
        return;
    }
    if (curProgressValue < 100) curProgressValue += 50 * Time::deltaTime();
    if (Image* bar = uiBar.get()) bar->SetFillAmount(std::min(curProgressValue / 100, loaded));
    if (curProgressValue >= 100) {
        RPAdManagerWrapper::Instance().ShowSplash();
        if (operation) operation->SetAllowSceneActivation(true);
        loadCompleted = true;
    }
}

void UILoader::ShowPermissionsWindow() {
    UIPopModelWindow* box = UIManager::Instance ? UIManager::Instance->OpenWindow<UIPopModelWindow>() : nullptr;
    if (box == nullptr) return;
    box->Init(
        [] {
            GameSave::Save();
            RPAdManagerWrapper::Instance().RequestPermissions();
            SettingsStore::Shared().SetInt(kPermissionsKey, 1);
        },
        "", "为了提升您的游戏收益以及体验\n我们需要获得相应权限");
}

void UILoader::OnButtonStart() {
    RPAdManagerWrapper::Instance().ShowCardAd(NxaNative::Ads::RedpacketCardAdType::FirstGame);
}

void UILoader::GoToHome() {
    RPAdManagerWrapper::Instance().ShowBanner();
    if (operation) operation->SetAllowSceneActivation(true);
}
