#include "app/RunReset.h"

#include "app/dev/scenes/GalleryScene.h"
#include "economy/data/LotteryData.h"
#include "economy/data/RedpacketConfig.h"
#include "economy/manager/EconomyRunState.h"
#include "economy/manager/RedpacketManager.h"
#include "engine/core/Engine.h"
#include "foundation/csv/CsvHelper.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/fsm/PausingBehaviour.h"
#include "foundation/singleton/Singleton.h"
#include "play/GameSave.h"
#include "play/PlayRunState.h"
#include "services/ads/BaseRPAdManager.h"
#include "ui/screens/GameSeams.h"
#include "ui/screens/HomeRunState.h"
#include "ui/screens/UIPopPrivacyWindow.h"

namespace app {

using NxaNative::RedPacket::RedpacketConfig;

void RunReset() {
    // The engine first: destroying the scenes runs OnDestroy, which may still reach the rest.
    engine::Engine::Reset();
    NxaEvents::GlobalEvent::Instance().Dispose();

    GameSave::Destroy();
    NxaUtils::EasyCSV::CsvHelper::Clear();
    PlayRunState::current = {};

    NxaNative::RedPacket::RedpacketManager::Destroy();
    NxaNative::RedPacket::EconomyRunState::current = {};
    // Derived from fixed weights: rebuilt, as start-up builds them, not left empty.
    NxaNative::RedPacket::LotteryData::Init();
    // The local reward service keeps the run's cash total; after the economy, which listens to it.
    NxaUtils::Singleton<NxaNative::Ads::BaseRPAdManager>::Destroy();

    HomeRunState::current = {};
    // Every seam back to the real one (test stand-ins go).
    GameSeams::InstallReal();
    UIPopPrivacyWindow::SetPrivacyPolicyURL(RedpacketConfig::kDefaultPrivacyPolicy);
    UIPopPrivacyWindow::SetUserAgreementURL(RedpacketConfig::kDefaultUserAgreement);

    NxaUtils::PausingBehaviour::pause = false;
    GalleryScene::startPage = 0;
}

}  // namespace app
