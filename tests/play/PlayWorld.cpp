#include "play/PlayWorld.h"

#include <algorithm>

#include "app/RunReset.h"
#include "economy/manager/RedpacketManager.h"
#include "economy/manager/RewardService.h"
#include "engine/animation/Animator.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/BuildScope.h"
#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/AssetWriter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/csv/CsvHelper.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/events/GlobalEvents.h"
#include "foundation/random/PlatformRandom.h"
#include "play/AnimationHammer.h"
#include "play/BoardManager.h"
#include "play/Chess.h"
#include "play/ConfigManager.h"
#include "play/GameManager.h"
#include "play/GameSave.h"
#include "play/PathDrawer.h"
#include "play/PlayServices.h"
#include "play/PlayWindows.h"
#include "play/UIEditMain.h"
#include "services/analytics/AnalyticsWrapper.h"
#include "support/ScriptedSeams.h"
#include "ui/widgets/UIFrameIndex.h"

using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using NxaEvents::GlobalEvent;
using NxaEvents::GlobalEvents;

namespace playtest {

namespace {

GameObject* Child(const std::string& name, Transform* parent) {
    return GameObject::Create<RectTransform>(name, parent);
}

// The object must have been created with a RectTransform, as Child does, since the result is
// dereferenced unchecked.
RectTransform& RectOf(GameObject* object) { return *RectTransform::Of(&object->transform()); }

// A rectangle centred in its parent.
GameObject* Box(const std::string& name, Transform* parent, Vector2 size, Vector2 position = Vector2::zero()) {
    GameObject* object = Child(name, parent);
    RectTransform& r = RectOf(object);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(position);
    return object;
}

// A rectangle covering its parent's.
GameObject* Fill(const std::string& name, Transform* parent) {
    GameObject* object = Child(name, parent);
    RectTransform& r = RectOf(object);
    // With the anchors in opposite corners the size delta is added to the parent's size, so zero
    // means exactly as large as the parent.
    r.SetAnchors(Vector2::zero(), Vector2::one());
    r.SetSizeDelta(Vector2::zero());
    return object;
}

// A picture that lets taps through to what is under it.
Image& Picture(GameObject* object) {
    Image& image = object->AddComponent<Image>();
    image.SetRaycastTarget(false);
    return image;
}

// Only the name is set; the name is what tells one picture from another here.
std::shared_ptr<const engine::Sprite> NamedSprite(const std::string& name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

std::shared_ptr<const engine::SpriteAtlas> Skin(const std::string& name) {
    auto atlas = std::make_shared<engine::SpriteAtlas>(name);
    // The sprites are named "0" to "27", one for each id.
    for (int id = 0; id < 28; ++id) atlas->Add(NamedSprite(std::to_string(id)));
    return atlas;
}

// Face, icon, item and majiang sit under root, while the select light is a sibling of root and
// starts hidden.
GameObject* MakeTile(Transform* parent) {
    GameObject* tile = Box("Tile", parent, {100, 100});
    GameObject* root = Fill("root", &tile->transform());
    // The face takes the tile's taps; the pictures over it let them through.
    GameObject* faceObject = Fill("face", &root->transform());
    auto& face = faceObject->AddComponent<Image>();
    auto& icon = Picture(Fill("icon", &root->transform()));
    GameObject* itemObject = Fill("item", &root->transform());
    Picture(itemObject);
    auto& item = itemObject->AddComponent<UIFrameIndex>();
    // The order is the frame index: 0 shows the red packet and 1 the hammer.
    item.sprites = {NamedSprite("redpacket"), NamedSprite("hammer")};
    item.lockedSize = true;
    GameObject* light = Fill("select", &tile->transform());
    Picture(light);
    light->SetActive(false);
    GameObject* majiang = Fill("majiang", &root->transform());
    Picture(majiang);
    auto& chess = tile->AddComponent<Chess>();
    auto& button = tile->AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    // Capturing chess by reference holds because button and component live on the same tile and go
    // away together.
    button.onClick().AddListener([&chess] { chess.OnSelectCell(); });
    chess.root = &root->transform();
    chess.selectLight = &light->transform();
    chess.iconImage = &icon;
    chess.iconItem = &item;
    chess.slotImage = &face;
    chess.majiangIcon = majiang;
    return tile;
}

GameObject* MakeLine(Transform* parent) {
    GameObject* line = Box("Line", parent, {100, 48});
    // The pivot at the middle of the left edge makes the position the start of the line: it turns
    // about that point and grows towards its end.
    RectOf(line).SetPivot({0, 0.5f});
    Picture(line);
    return line;
}

GameObject* MakeDot(Transform* parent) {
    GameObject* dot = Box("Dot", parent, {48, 48});
    Picture(dot);
    return dot;
}

// Neither started on awake nor looped, so a system that is playing was started by the game and
// stops by itself.
engine::ParticleSystem& Particles(GameObject* object) {
    auto& particles = object->AddComponent<engine::ParticleSystem>();
    particles.playOnAwake = false;
    particles.loop = false;
    return particles;
}

// The idle state loops, while the strike runs once for half a second.
GameObject* MakeHammer(Transform* parent) {
    GameObject* hammer = Box("Hammer", parent, {120, 120});
    Picture(hammer);
    auto& animator = hammer->AddComponent<engine::Animator>();
    animator.AddState("idle", 1, true);
    animator.AddState("hammer", 0.5f, false);
    Particles(Child("burst", &hammer->transform()));
    hammer->AddComponent<AnimationHammer>();
    return hammer;
}

// A new T in place of the analytics or of the reward service; the seam owns it.
template <class T>
T& Installed() {
    // The reference is taken before ownership moves into the seam, and holds only as long as T
    // stays installed there. The seam is chosen while compiling, so T has to fit just one of the
    // two: anything that is not an IAnalytics goes to the reward service.
    auto made = std::make_unique<T>();
    T& installed = *made;
    if constexpr (std::is_base_of_v<NxaNative::Analytics::IAnalytics, T>)
        NxaNative::Analytics::AnalyticsWrapper::Install(std::move(made));
    else
        NxaNative::RedPacket::RewardService::Install(std::move(made));
    return installed;
}

}  // namespace

// A fresh run first: it would take the stand-ins out again.
PlayWorld::PlayWorld()
    : analytics((app::RunReset(), Installed<RecordingAnalytics>())), rewards(Installed<ScriptedRewards>()) {
    // A fixed seed makes the draws from this generator repeat from run to run.
    NxaUtils::PlatformRandom::SetSeed(7);
    engine::AudioBackend::Install(nullptr);
    for (const char* se : {"select", "link_success", "link_fail", "firework", "win", "fail"})
        assets.Put(std::string("audio/se/") + se + ".wav", asset_writer::Wav(1000, 1, 400));
    assets.Put("audio/bgm/bgm1.wav", asset_writer::Wav(1000, 1, 120000));
    auto windowsBackend = std::make_unique<testsupport::ScriptedPlayWindows>();
    // Each opener notes its name and then answers true, meaning that the window came up; the comma
    // joins the two because push_back returns nothing. The order of the entries in windows is thus
    // the order in which the game opened things.
    windowsBackend->openTopState = [this] { return windows.push_back("TopState"), true; };
    windowsBackend->openHome = [this] { return windows.push_back("Home"), true; };
    windowsBackend->openGameMain = [this] { return windows.push_back("GameMain"), true; };
    windowsBackend->closeGameMain = [this] { windows.push_back("CloseGameMain"); };
    windowsBackend->openGamePause = [this] { return windows.push_back("Pause"), true; };
    windowsBackend->openGameResult = [this](bool won) {
        return windows.push_back(won ? "Result:1" : "Result:0"), true;
    };
    // Refusing returns false and drops onClose, so the game must not wait for it. Otherwise the
    // callback is kept in closeTips, and the test closes the window by calling it.
    windowsBackend->openTutorialTips = [this](std::function<void()> onClose) {
        if (!tipsWindowExists) return false;
        windows.push_back("Tips");
        closeTips = std::move(onClose);
        return true;
    };
    // Works like the tips window; title and content are joined by a bar so that one string
    // comparison covers both.
    windowsBackend->openPopModel = [this](std::function<void()> onClose, const std::string& title,
                                          const std::string& content) {
        if (!popWindowExists) return false;
        windows.push_back("Pop:" + title + "|" + content);
        closePop = std::move(onClose);
        return true;
    };
    PlayWindows::Install(std::move(windowsBackend));
    for (const char* name : {"game-clear", "game-complete", "try-match-chess", "on-refresh-board", "on-hide-tips",
                             "game-start", "on-back-home"})
        Listen(name);
    // This event carries a point and a number, so it cannot go through Listen, which takes events
    // without arguments. Key 1 stays clear of the keys that Listen hands out, which begin at 101.
    GlobalEvent::Addlistener(GlobalEvents::GetFlyPoint,
                             NxaEvents::GlobalDelegate<Vector3, float>(
                                 this, 1, [this](const Vector3& p, const float& d) { coins.emplace_back(p, d); }));
}

// The installed callbacks capture this, so they have to be taken out here, before the members they
// write to are destroyed.
PlayWorld::~PlayWorld() { app::RunReset(); }

void PlayWorld::Listen(const std::string& name) {
    // Static, so keys keep rising across worlds and no two listeners share one.
    static int key = 100;
    GlobalEvent::Addlistener(name, NxaEvents::GlobalDelegate<>(
                                       this, ++key, [this, name] { events_[name].push_back(engine::Time::time()); }));
}

std::string PlayWorld::Table(const std::vector<std::string>& rows) {
    // Two header lines come first, the column names and their types. An empty list of rows gives
    // just these, which the game treats as an empty table.
    std::string csv = "id,level,pairs,command,board\r\nint,int,int,string,string";
    for (const std::string& row : rows) csv += "\r\n" + row;
    return csv;
}

// Each call adds another Config object, which lets a test act out a scene reload.
ConfigManager& PlayWorld::MakeConfig(const std::string& csv) {
    engine::BuildScope scope;
    auto& config = GameObject::Create("Config")->AddComponent<ConfigManager>();
    config.levelDataText = {"levels", csv};
    return config;
}

BoardManager& PlayWorld::MakeBoard() {
    // Siblings lie over one another in the order they are created, from the background up to the
    // particles. The blocker therefore covers the tiles but not the bubble, and the bubble's own
    // picture lets taps through to its button.
    engine::BuildScope scope;
    GameObject* canvas = GameObject::Create<RectTransform>("Canvas");
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<engine::Canvas>();
    // The canvas is centred on the 720 x 1280 window.
    GameObject* boardObject = Box("Board", &canvas->transform(), {kBoardW, kBoardH}, {kBoardX - 360, kBoardY - 640});
    Transform& b = boardObject->transform();
    GameObject* bg = Fill("bg", &b);
    Image& bgImage = Picture(bg);
    GameObject* root = Fill("root", &b);
    // The width of 720 sets how far a path may reach sideways: from -360 to 360.
    drawer_ = Box("PathDrawer", &b, {720, kBoardH});
    auto& drawer = drawer_->AddComponent<PathDrawer>();
    drawer.lineTemplate = engine::Template("Line", &MakeLine);
    drawer.dotTemplate = engine::Template("Dot", &MakeDot);
    drawer.hammerTemplate = engine::Template("Hammer", &MakeHammer);
    // Over the tiles: swallows every tap on the board while up.
    blocker_ = Fill("Blocker", &b);
    // Fully transparent, yet still a target for taps, unlike the objects made with Picture.
    blocker_->AddComponent<Image>().SetColor({0, 0, 0, 0});
    bubble_ = Box("Bubble", &b, {160, 160}, {250, 380});
    Picture(bubble_);
    GameObject* bubbleButton = Fill("Button", &bubble_->transform());
    bubbleButton->AddComponent<Image>();
    bubbleButton->AddComponent<engine::Button>();
    particles_ = Fill("Particles", &b);
    Particles(Child("firework", &particles_->transform()));
    Particles(Child("stars", &particles_->transform()));

    // Added once its children exist, so that all references can be filled in before the BuildScope
    // ends. Tiles and Pair read the board through this pointer.
    board_ = &boardObject->AddComponent<BoardManager>();
    board_->tileTemplate = engine::Template("Tile", &MakeTile);
    board_->boardRoot = &root->transform();
    board_->particlesRoot = &particles_->transform();
    board_->blockedMask = blocker_;
    board_->bubbleRedpacket = bubble_;
    board_->bubbleButton = bubbleButton;
    board_->bgImage = &bgImage;
    board_->gameResData.atlasArr = {Skin("img1"), Skin("img2"), Skin("img3"), Skin("img17")};
    board_->gameResData.backgrounds = {NamedSprite("bg1"), NamedSprite("bg2")};
    return *board_;
}

GameManager& PlayWorld::MakeGame(const std::string& csv, bool useGameSave) {
    // The level table and the board are in place before the game object is created.
    MakeConfig(csv);
    MakeBoard();
    engine::BuildScope scope;
    auto& game = GameObject::Create("Game")->AddComponent<GameManager>();
    game.useGameSave = useGameSave;
    return game;
}

// Every frame lasts kStep, so the same calls give the same times in every run.
void PlayWorld::Frames(int n) { engine::FixedStepDriver(kStep).RunFrames(n); }

void PlayWorld::Seconds(float s) { engine::FixedStepDriver(kStep).RunFor(s); }

void PlayWorld::TapAt(float x, float y) {
    // Press and release both come before the frame that handles them, so one tap costs exactly one
    // frame of game time.
    engine::Input::PressButton({x, y});
    engine::Input::ReleaseButton({x, y});
    Frames(1);
}

void PlayWorld::Tap(const Chess* tile) {
    // The tile's world position is used as the window position unchanged, which relies on the
    // canvas placement in MakeBoard.
    const auto p = tile->WorldPosition();
    TapAt(p.x, p.y);
}

std::vector<Chess*> PlayWorld::Tiles() const {
    std::vector<Chess*> tiles;
    board_->board.Walk(
        [&](LinkSystem::ILinkSlot* slot, int, int) {
            // The cast gives null for a slot without a tile, so cleared slots drop out of the
            // list.
            if (auto* chess = dynamic_cast<Chess*>(slot->GetCell())) tiles.push_back(chess);
        },
        false);
    return tiles;
}

// Tries each two tiles once, so three tiles are tried as 0-1, 0-2 and 1-2, and returns the first
// two with the same picture whose Match result equals linkable. Passing false therefore finds
// equal tiles that cannot be joined. Two nulls mean that there is no such pair; the path itself is
// thrown away.
std::pair<Chess*, Chess*> PlayWorld::Pair(bool linkable) const {
    const std::vector<Chess*> tiles = Tiles();
    for (size_t i = 0; i < tiles.size(); ++i)
        for (size_t j = i + 1; j < tiles.size(); ++j) {
            if (tiles[i]->matchId() != tiles[j]->matchId()) continue;
            std::vector<NxaUtils::Vector2Int> path;
            if (board_->board.Match(tiles[i], tiles[j], path) == linkable) return {tiles[i], tiles[j]};
        }
    return {nullptr, nullptr};
}

int PlayWorld::PathPieces() const {
    int n = 0;
    for (Transform* t : drawer_->transform().GetChildren()) {
        const std::string& name = t->gameObject().name();
        // Pieces already marked for destruction are still children and must not be counted.
        if (!t->gameObject().IsPendingDestroy() && (name == "Line" || name == "Dot")) ++n;
    }
    return n;
}

int PlayWorld::ParticlesPlaying() const {
    int n = 0;
    // The true also takes in systems on inactive objects; each one playing adds 1.
    for (auto* particles : particles_->GetComponentsInChildren<engine::ParticleSystem>(true))
        n += particles->isPlaying();
    return n;
}

std::vector<std::string> PlayWorld::Sounds() const {
    // In the order played, with the music left out, so the last entry is the latest effect.
    std::vector<std::string> out;
    for (const auto& play : engine::HeadlessAudioBackend::Installed()->plays())
        if (play.clip != "bgm1") out.push_back(play.clip);
    return out;
}

float PlayWorld::Volume(const std::string& sound) const {
    // Stays -1 if the sound was never played; otherwise the latest play wins.
    float volume = -1;
    for (const auto& play : engine::HeadlessAudioBackend::Installed()->plays())
        if (play.clip == sound) volume = play.volume;
    return volume;
}

std::string PlayWorld::Music() { return NxaUtils::AudioManager::Instance().curMusicName; }

std::vector<float> PlayWorld::EventTimes(const std::string& name) const {
    // A name that never fired gives an empty list, and so does one the constructor does not listen
    // to, so a new event has to be added there first.
    auto it = events_.find(name);
    return it == events_.end() ? std::vector<float>{} : it->second;
}

}  // namespace playtest
