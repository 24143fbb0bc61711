/*
 * Drives play from one level to the next: it starts a level, counts its clock down by the second
 * and reacts to the win and loss events. StartGame serves first starts, restarts and following
 * levels alike, reading the saved level and handing a board to BoardManager. A win goes through
 * OnCompleteGame to NextLevel, which raises the saved level and calls StartGame again. Pausing
 * sets a flag and stops the clock together, and the static flags outlive a scene load, which the
 * editor trial and ResetSequence rely on.
 */
#include "play/GameManager.h"

#include <algorithm>

#include "economy/manager/RedpacketManager.h"
#include "engine/core/Log.h"
#include "engine/core/SaturatingAdd.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/flow/Wait.h"
#include "engine/tween/Tweens.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/events/GlobalEvents.h"
#include "foundation/random/MyRandom.h"
#include "play/BoardManager.h"
#include "play/ConfigManager.h"
#include "play/GameSave.h"
#include "play/PlayServices.h"
#include "play/PlayWindows.h"
#include "play/UIEditMain.h"
#include "play/WindowCover.h"
#include "services/compliance/PlayTimeCheck.h"

using NxaEvents::GlobalEvent;
using NxaEvents::GlobalEvents;
using NxaNative::RedPacket::RedpacketManager;
using NxaUtils::MyRandom;

namespace {

constexpr const char* kEditorScene = "EditBoard";

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void GameManager::Awake() {
    Instance = this;
    // Awake runs again whenever the scene is loaded, but this flag is static: later loads keep the
    // progress already in memory.
    if (!hasInited) {
        hasInited = true;
        if (useGameSave) GameSave::Load();
    }
    IsGamePaused = false;
}

void GameManager::Start() {
    PlayWindows::OpenTopState();
    if (UIEditMain::TryPlayFlag) {
        StartGame();
    } else {
        PlayWindows::OpenHome();
    }
    // Levels count from 0, so ad setup waits until the first level has been passed. StartGame
    // repeats the check for a player who gets past level 0 in this session.
    if (GameSave::Data().level > 0) RedpacketManager::Instance().SetupAds();
}

void GameManager::OnEnable() {
    GlobalEvent::Addlistener(GlobalEvents::GameComplete, this, &GameManager::OnCompleteGame);
    GlobalEvent::Addlistener(GlobalEvents::GameFailed, this, &GameManager::OnFailedGame);
}

void GameManager::OnDisable() {
    GlobalEvent::Removelistener(GlobalEvents::GameComplete, this, &GameManager::OnCompleteGame);
    GlobalEvent::Removelistener(GlobalEvents::GameFailed, this, &GameManager::OnFailedGame);
}

void GameManager::OnDestroy() {
    // A manager from a newly loaded scene may already have taken the slot in Awake; the old one
    // must not clear it.
    if (Instance == this) Instance = nullptr;
}

void GameManager::StartGame() {
    GameSave::SaveData& save = GameSave::Data();
    const bool tryPlay = UIEditMain::TryPlayFlag;
    // Both table checks come before the play count, flags and clock change, so a refused start
    // leaves them as they were. A tried level brings its own board and needs no table.
    if (!tryPlay && ConfigManager::LevelData.empty()) {
        engine::Log::Error("GameManager: the level table is empty; no level to start");
        return;
    }
    // Levels below the row count need a row with their id; higher ones get a random row in
    // StartLevelBoard. With 50 rows, level 12 is looked up and level 50 is not.
    if (!tryPlay && save.level < static_cast<int>(ConfigManager::LevelData.size()) &&
        ConfigManager::GetLevelData(save.level) == nullptr) {
        engine::Log::Error("GameManager: level {} has no row in the level table; not started", save.level);
        return;
    }

    save.playCount = engine::SaturatingAdd(save.playCount, 1);
    if (save.level > 0) RedpacketManager::Instance().SetupAds();
    // A tried level is the editor's, not the saved one: its start is not the saved level's first.
    if (!_ResetFlag && !UIEditMain::TryPlayFlag) {
        // Reported numbers start at 1: saved level 0 is sent as 1. The list keeps a level's start
        // from being reported twice.
        const int n = save.level + 1;
        if (!Contains(save.firstEnterLevels, n)) {
            PlayServices::Analytics().LevelStart(n);
            save.firstEnterLevels.push_back(n);
            GameSave::Save();
        }
    }
    // One-shot: a restart silences the report of this start, not of the next level's.
    _ResetFlag = false;
    IsGamePaused = false;
    isTimerRun = true;
    gameTimeLeft = LevelSeconds;
    GlobalEvent::Dispatcher(GlobalEvents::GameStart);
    NxaUtils::AudioManager::Instance().StopBGM(false, 0.5f);
    NxaUtils::AudioManager::Instance().PlayBGM("bgm1", 1.0f, false, 0.5f);
    PlayWindows::OpenGameMain();

    BoardManager* board = BoardManager::Instance;
    if (!board) {
        engine::Log::Error("GameManager: no board in the scene");
    } else if (tryPlay) {
        board->InitBoardData(UIEditMain::LastEditBoard, UIEditMain::LastEditCommand, UIEditMain::LastEditPairs);
    } else {
        StartLevelBoard(save.level);
    }

    // Must follow the flag reset above, which would otherwise lift the pause set here.
    if (const auto notice = NxaNative::Compliance::PlayTimeCheck::Check(PlayServices::Rewards())) {
        PauseGame(false);
        const bool shown = PlayWindows::OpenPopModel(
            [] {
                // Looks the manager up when the box closes, since the scene may have changed by
                // then.
                if (Instance) Instance->ResumeGame();
            },
            notice->title, notice->text);
        // The notice never blocks: without a box to close, play goes on.
        if (!shown) ResumeGame();
    }
}

// The level fixes the seed, for example 3 * 15657 = 46971 for level 3, so a level past the table's
// end picks the same row on a replay while the table is unchanged.
bool GameManager::StartLevelBoard(int level) {
    // The product wraps as a 32-bit int, in unsigned arithmetic so that it is defined.
    MyRandom::SetSeed(static_cast<int>(static_cast<unsigned>(level) * static_cast<unsigned>(LevelSeedFactor)));
    const auto& rows = ConfigManager::LevelData;
    const ConfigManager::CSVLevelData* row = nullptr;
    // Declared outside the branch because row points into it until the board has been filled.
    ConfigManager::CSVLevelData picked;
    if (level < static_cast<int>(rows.size())) {
        row = ConfigManager::GetLevelData(level);
    } else if (!rows.empty()) {
        picked = MyRandom::List(rows);
        row = &picked;
    }
    if (row) BoardManager::Instance->InitBoardData(row->board, row->command, row->pairs);
    // Reseeding waits until the board is built, so that what InitBoardData draws from this
    // generator also follows from the level.
    MyRandom::ResetSeed();
    return row != nullptr;
}

void GameManager::RestartGame() {
    // Set before StartGame, which reads and clears it.
    _ResetFlag = true;
    ResumeGame();
    StartGame();
}

void GameManager::NextLevel() {
    auto& record = RedpacketManager::redpacketData;
    record.todayPassLevel = engine::SaturatingAdd(record.todayPassLevel, 1);
    // Saved here too: the record was written before this count, and a player who leaves now would lose it.
    RedpacketManager::Instance().SaveData();
    GameSave::SaveData& save = GameSave::Data();
    // At MaxLevel the number stays put and the same level starts again.
    if (save.level < GameSave::SaveData::MaxLevel) save.level += 1;
    GameSave::Save();
    StartGame();
}

void GameManager::PauseGame(bool showPauseWindow) {
    IsGamePaused = true;
    isTimerRun = false;
    if (showPauseWindow) PlayWindows::OpenGamePause();
}

void GameManager::ResumeGame() {
    IsGamePaused = false;
    isTimerRun = true;
}

void GameManager::GoHome() {
    if (UIEditMain::TryPlayFlag) {
        StartCoroutine(BackToEditorSequence());
        return;
    }
    GlobalEvent::Dispatcher(GlobalEvents::OnBackHome);
    PlayWindows::CloseGameMain();
    NxaUtils::AudioManager::Instance().StopBGM(false, 0.5f);
    if (BoardManager::Instance) BoardManager::Instance->ClearBoard();
    PlayWindows::OpenHome();
}

engine::Task GameManager::BackToEditorSequence() {
    co_await engine::Wait(0.5f);
    // Left set, this flag would make Start open a level instead of the home screen.
    UIEditMain::TryPlayFlag = false;
    engine::SceneManager::LoadScene(kEditorScene);
}

void GameManager::ShowRedpacket(std::function<void(bool)> callback, const std::string& name, bool isFree) {
    // The level waits while the red packet window is open; without a window the answer comes at once.
    PauseGame(false);
    RedpacketManager::Instance().ShowRedpacket(
        [callback = std::move(callback)](bool opened) {
            // Resuming comes before the callback: that may start the next level, which can pause
            // itself for the play-time notice, and a later resume would undo that pause.
            if (Instance) Instance->ResumeGame();
            // Opening or declining changes the record (first packet, compensation count): keep it.
            RedpacketManager::Instance().SaveData();
            if (callback) callback(opened);
        },
        name, isFree);
}

void GameManager::Update() {
    // One frame counts at most one second: if it brings 3 s, the other 2 s are worked off by the
    // next two frames.
    _timer += engine::Time::deltaTime();
    if (_timer < 1.0f) return;
    // The remainder is kept: dropping it each second made a 150 s level last 152.5 s at 60 fps.
    _timer -= 1.0f;
    auto& record = RedpacketManager::redpacketData;
    // Counted ahead of the clock check, so paused time and time on the home screen add up too.
    record.todayPlaySeconds = engine::SaturatingAdd(record.todayPlaySeconds, 1);
    if (!isTimerRun || WindowCover::HoldsLevelClock()) return;
    gameTimeLeft -= 1;
    if (gameTimeLeft > 0) return;
    // Stopped before failing, or the level would fail again every second.
    isTimerRun = false;
    // A board already cleared has won its level; the run-out clock does not take that back.
    if (BoardManager::Instance && BoardManager::Instance->IsFinishing()) return;
    OnFailedGame();
}

void GameManager::OnFailedGame() {
    PlayServices::Analytics().LevelFail(GameSave::Data().level + 1, 0);
    NxaUtils::AudioManager::Instance().StopBGM(false, 0.5f);
    PlayWindows::OpenGameResult(false);
    NxaUtils::AudioManager::Instance().Play("fail");
}

void GameManager::OnCompleteGame() {
    RedpacketManager::Instance().SaveData();
    GameSave::SaveData& save = GameSave::Data();
    // Taken before NextLevel raises the level, so the number matches the one sent at the start.
    const int n = save.level + 1;
    if (!UIEditMain::TryPlayFlag && !Contains(save.firstFinishLevels, n)) {
        PlayServices::Analytics().LevelComplete(n, 0);
        save.firstFinishLevels.push_back(n);
        GameSave::Save();
    }
    // A tried level returns to the editor without raising the saved level or offering the red
    // packet.
    if (UIEditMain::TryPlayFlag) {
        StartEditor();
        return;
    }
    // The first cleared level offers the first big red packet, free and once; later levels go on
    // at once, as the red packet step did before it had a window.
    if (!RedpacketManager::redpacketData.hasGetFirstBigRedpacket) {
        ShowRedpacket(
            [](bool) {
                // The answer is ignored: declining the packet also leads to the next level.
                if (Instance) Instance->NextLevel();
            },
            kFirstRedpacketName, true);
        return;
    }
    PauseGame(false);
    ResumeGame();
    NextLevel();
}

void GameManager::StartEditor() { engine::SceneManager::LoadScene(kEditorScene); }

void GameManager::ResetGame() { StartCoroutine(ResetSequence()); }

engine::Task GameManager::ResetSequence() {
    co_await engine::Wait(0.5f);
    NxaUtils::AudioManager::Instance().Stop();
    engine::Tweens::KillAll();
    // Survives the reload, so the first start afterwards is not reported as a new level start.
    _ResetFlag = true;
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name());
}
