#include "level/SimulatedScene.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/BuildScope.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/store/DataFolder.h"
#include "engine/store/SettingsStore.h"
#include "foundation/csv/CsvHelper.h"
#include "foundation/events/GlobalEvent.h"
#include "play/AnimationHammer.h"
#include "play/BoardManager.h"
#include "play/Chess.h"
#include "play/ConfigManager.h"
#include "play/GameManager.h"
#include "play/GameSave.h"
#include "play/PathDrawer.h"
#include "play/UIEditMain.h"
#include "play/standin/BoardTapInput.h"
#include "play/standin/PlayEconomy.h"
#include "play/standin/PlayServices.h"
#include "play/standin/PlayWindows.h"
#include "play/standin/StandInFrameIndex.h"
#include "play/standin/StandInImage.h"
#include "play/standin/StandInRect.h"
#include "services/ads/BaseRPAdManager.h"
#include "services/analytics/IAnalytics.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

class QuietAnalytics : public NxaNative::Analytics::IAnalytics {
public:
    void HighestLevel(int) override {}
    void HighestScore(int) override {}
    void LevelStart(int) override {}
    void LevelFail(int, int) override {}
    void LevelComplete(int, int) override {}
    void Report(const std::string&) override {}
    void Report(const std::string&, int) override {}
    void ReportOnce(const std::string&) override {}
    void TimerStart(const std::string&) override {}
    void TimerEnd(const std::string&) override {}
    void SendEventWithName(const std::string&) override {}
};

// The local reward service, without ads to set up and without play-time notices: a simulated
// session lasts hours of game time within seconds.
class QuietRewards : public NxaNative::Ads::BaseRPAdManager {
public:
    void SetupAds() override {}
    bool CheckAntiAddiction(int& hours) override {
        hours = 0;
        return false;
    }
};

GameObject* Child(const std::string& name, Transform* parent) {
    return GameObject::Create(name, parent);
}

std::shared_ptr<const engine::Sprite> NamedSprite(const std::string& name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

std::shared_ptr<const engine::SpriteAtlas> Skin(const std::string& name) {
    auto atlas = std::make_shared<engine::SpriteAtlas>(name);
    for (int id = 0; id < 28; ++id) atlas->Add(NamedSprite(std::to_string(id)));
    return atlas;
}

GameObject* MakeTile(Transform* parent) {
    GameObject* tile = Child("Tile", parent);
    tile->AddComponent<StandInRect>();
    GameObject* root = Child("root", &tile->transform());
    auto& face = Child("face", &root->transform())->AddComponent<StandInImage>();
    auto& icon = Child("icon", &root->transform())->AddComponent<StandInImage>();
    auto& item = Child("item", &root->transform())->AddComponent<StandInFrameIndex>();
    item.frames = {NamedSprite("redpacket"), NamedSprite("hammer")};
    GameObject* light = Child("select", &tile->transform());
    light->SetActive(false);
    auto& chess = tile->AddComponent<Chess>();
    chess.root = &root->transform();
    chess.selectLight = &light->transform();
    chess.iconImage = &icon;
    chess.iconItem = &item;
    chess.slotImage = &face;
    chess.majiangIcon = Child("majiang", &root->transform());
    return tile;
}

GameObject* MakePiece(const char* name, Transform* parent, engine::Vector2 pivot) {
    GameObject* piece = Child(name, parent);
    piece->AddComponent<StandInRect>().SetPivot(pivot);
    piece->AddComponent<StandInImage>();
    return piece;
}

void AddParticles(GameObject* object) {
    auto& particles = object->AddComponent<engine::ParticleSystem>();
    particles.playOnAwake = false;
    particles.loop = false;
}

std::filesystem::path MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pairpath-level-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::filesystem::filesystem_error("cannot make a temporary data folder", pattern,
                                                std::error_code(errno, std::generic_category()));
    return pattern;
}

}  // namespace

struct SimulatedScene::Services {
    QuietAnalytics analytics;
    QuietRewards rewards;
};

void SimulatedScene::ResetPlayState() {
    engine::Engine::Reset();
    NxaEvents::GlobalEvent::Instance().Dispose();
    GameSave::Destroy();
    GameManager::IsGamePaused = false;
    GameManager::hasInited = false;
    GameManager::_ResetFlag = false;
    BoardManager::RedpacketCDCount = 0;
    BoardManager::_LastShowHammer = false;
    BoardManager::_LastShowHammerLevel = 0;
    ConfigManager::LevelData.clear();
    UIEditMain::TryPlayFlag = false;
    PlayEconomy::todayPlaySeconds = 0;
    PlayEconomy::todayPassLevel = 0;
    PlayEconomy::hasSetupAds = false;
    PlayWindows::SetBackend({});
    PlayServices::SetAnalytics(nullptr);
    PlayServices::SetRewards(nullptr);
}

SimulatedScene::SimulatedScene(const std::string& tableName, const std::string& csvText)
    : playerFolder_(engine::DataFolder::Path()),
      dataFolder_(MakeTempFolder()),
      services_(std::make_unique<Services>()) {
    ResetPlayState();
    // The player's own settings are never touched.
    engine::SettingsStore::ResetShared();
    engine::DataFolder::SetOverride(dataFolder_);
    PlayServices::SetAnalytics(&services_->analytics);
    PlayServices::SetRewards(&services_->rewards);
    PlayWindows::Backend windows;
    windows.openGameResult = [lost = lost_](bool won) {
        if (!won) *lost = true;
        return true;
    };
    PlayWindows::SetBackend(std::move(windows));
    // A fresh parse: the registry would otherwise hand back a table of an earlier run.
    NxaUtils::EasyCSV::CsvHelper::Create(tableName, csvText, true, true);

    engine::BuildScope scope;
    GameObject::Create("Config")->AddComponent<ConfigManager>().levelDataText = {tableName, csvText};

    GameObject* boardObject = GameObject::Create("Board");
    boardObject->transform().SetLocalPosition(Vector3(kBoardX, kBoardY, 0));
    boardObject->AddComponent<StandInRect>().SetSizeDelta({kBoardW, kBoardH});
    Transform& b = boardObject->transform();
    GameObject* bg = Child("bg", &b);
    GameObject* root = Child("root", &b);
    GameObject* drawerObject = Child("PathDrawer", &b);
    drawerObject->AddComponent<StandInRect>().SetSizeDelta({720, kBoardH});
    auto& drawer = drawerObject->AddComponent<PathDrawer>();
    drawer.lineTemplate = engine::Template("Line", [](Transform* p) {
        return MakePiece("Line", p, {0, 0.5f});
    });
    drawer.dotTemplate = engine::Template("Dot", [](Transform* p) {
        return MakePiece("Dot", p, {0.5f, 0.5f});
    });
    drawer.hammerTemplate = engine::Template("Hammer", [flights = hammerFlights_](Transform* parent) {
        ++*flights;
        GameObject* hammer = Child("Hammer", parent);
        auto& animator = hammer->AddComponent<engine::Animator>();
        animator.AddState("idle", 1, true);
        animator.AddState("hammer", 0.5f, false);
        AddParticles(Child("burst", &hammer->transform()));
        hammer->AddComponent<AnimationHammer>();
        return hammer;
    });
    GameObject* blocker = Child("Blocker", &b);
    GameObject* bubble = Child("Bubble", &b);
    GameObject* bubbleButton = Child("Button", &bubble->transform());
    GameObject* particles = Child("Particles", &b);
    AddParticles(Child("firework", &particles->transform()));

    board_ = &boardObject->AddComponent<BoardManager>();
    board_->tileTemplate = engine::Template("Tile", &MakeTile);
    board_->boardRoot = &root->transform();
    board_->particlesRoot = &particles->transform();
    board_->blockedMask = blocker;
    board_->bubbleRedpacket = bubble;
    board_->bubbleButton = bubbleButton;
    board_->bgImage = &bg->AddComponent<StandInImage>();
    board_->gameResData.atlasArr = {Skin("img1"), Skin("img2"), Skin("img3"), Skin("img17")};
    board_->gameResData.backgrounds = {NamedSprite("bg1"), NamedSprite("bg2")};
    boardObject->AddComponent<BoardTapInput>();

    game_ = &GameObject::Create("Game")->AddComponent<GameManager>();
}

SimulatedScene::~SimulatedScene() {
    ResetPlayState();
    engine::SettingsStore::ResetShared();
    engine::DataFolder::SetOverride(playerFolder_);
    std::error_code ec;
    std::filesystem::remove_all(dataFolder_, ec);
}

bool SimulatedScene::TakeLevelLost() {
    return std::exchange(*lost_, false);
}
