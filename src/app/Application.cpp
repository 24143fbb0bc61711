#include "app/Application.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <thread>

#include "app/AssetsCheck.h"
#include "app/RunReset.h"
#include "app/console/GameConsole.h"
#include "app/dev/AutoPlayer.h"
#include "app/dev/BotTaps.h"
#include "app/dev/DevWindows.h"
#include "app/dev/FrameStats.h"
#include "app/dev/KeyboardPlay.h"
#include "app/dev/SceneLoadingBar.h"
#include "app/dev/TestScene.h"
#include "app/dev/scenes/GalleryScene.h"
#include "app/dev/scenes/WorldScene.h"
#include "app/scenes/EditBoardScene.h"
#include "app/scenes/GameScene.h"
#include "app/templates/LoaderScene.h"
#include "app/templates/TurnPhoneTemplate.h"
#include "economy/startup/EconomyStartup.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/sdl/MixerAudioBackend.h"
#include "engine/core/AwaitedAnswers.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RealClockDriver.h"
#include "engine/core/SceneLoadSteps.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplay.h"
#include "engine/media/TextMeasurer.h"
#include "engine/media/TextRasterizer.h"
#include "engine/media/sdl/SdlImageCodec.h"
#include "engine/media/sdl/SdlRenderer.h"
#include "engine/media/sdl/TtfFonts.h"
#include "engine/media/sdl/TtfTextMeasurer.h"
#include "engine/media/sdl/TtfTextRasterizer.h"
#include "engine/platform/Platform.h"
#include "engine/platform/sdl/SdlEventPump.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/SdlRumble.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/BrowserMainLoop.h"
#include "engine/platform/web/BrowserPage.h"
#include "engine/platform/web/BrowserStorage.h"
#include "engine/platform/web/WebPlatform.h"
#endif
#include "engine/resources/AssetsFolder.h"
#include "engine/resources/Resources.h"
#include "engine/store/DataFolder.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/Tweens.h"
#include "foundation/i18n/I18N.h"
#include "foundation/random/MyRandom.h"
#include "foundation/random/PlatformRandom.h"
#include "foundation/singleton/ApplicationQuit.h"
#include "services/startup/NativeServices.h"
#include "services/startup/RewardServiceChoice.h"
#include "services/vibration/DesktopHaptics.h"
#include "services/vibration/Haptics.h"
#include "ui/screens/GameSeams.h"

namespace app {

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Pieces of a scene's background load per frame on the simulated clock: about what 3 ms take here.
constexpr int kLoadPiecesPerFrame = 3;
// How long the simulated clock waits, in real time, for an answer the SDK owes.
constexpr std::chrono::milliseconds kAnswerTimeout{5000};
// Seen where the canvas shows nothing: a warm dark red, not black, so gaps stand out.
constexpr Color kClear{0.16f, 0.05f, 0.04f, 1.0f};

}  // namespace

Application::Application(AppOptions options) : Application(std::move(options), std::cout) {}

// shotTaken_ is sized from options_, not from the moved-from parameter; this works because
// options_ is declared first in the class and so is initialised first.
Application::Application(AppOptions options, std::ostream& out)
    : options_(std::move(options)), out_(out), shotTaken_(options_.shots.size()) {}

Application::~Application() { Shutdown(); }

const char* Application::DefaultScene() { return templates::LoaderScene::kName; }

int Application::Run() {
    // A question about the program, answered without starting the game.
    if (options_.open == "list") {
        for (const std::string& name : DevWindows::Names()) out_ << name << '\n';
        return 0;
    }
    if (!Start()) {
        Shutdown();
        return startFailure_;
    }
#ifdef __EMSCRIPTEN__
    // The browser runs the frames after this returns; the page hears how the run ended.
    BeginLoop();
    web::BrowserMainLoop::Run([this] { return RunFrame(); },
                              [this] {
                                  EndLoop();
                                  const int status = ExitStatus();
                                  Shutdown();
                                  web::BrowserPage::Publish("exitStatus", std::to_string(status));
                              });
    return 0;
#else
    Loop();
    const int status = ExitStatus();
    Shutdown();
    return status;
#endif
}

int Application::ExitStatus() const {
    const bool botFailed = autoPlayer_ && autoPlayer_->Failed();
    const bool recordingFailed = recorder_ && recorder_->Failed();
    return shotFailed_ || botFailed || recordingFailed ? 1 : 0;
}

bool Application::Start() {
    // Each step that succeeds leaves its own undoing to Shutdown, which runs them in reverse.
    if (!UseFolders() || !StartEngine() || !StartSdl() || !OpenFonts()) return false;
    InstallPlatform();
    if (!OpenOutput()) return false;
    StartPumpAndConsole();
    StartRandomAndClock();
    StartServices();
    LoadFirstScene();
    StartDevAids();
    return true;
}

void Application::OnShutdown(std::function<void()> undo) { undo_.push_back(std::move(undo)); }

bool Application::UseFolders() {
    if (!options_.dataDir.empty()) DataFolder::SetOverride(options_.dataDir);
    if (!options_.assetsDir.empty()) AssetsFolder::SetOverride(options_.assetsDir);
    // The folders given on the command line are for this run only.
    OnShutdown([this] {
        if (!options_.assetsDir.empty()) AssetsFolder::ClearOverride();
        if (!options_.dataDir.empty()) DataFolder::ClearOverride();
    });
    Log::SetFileFolder(DataFolder::Path());
    if (const std::string missing = AssetsCheck::Problem(AssetsFolder::Path()); !missing.empty()) {
        Log::Error("{}", missing);
        startFailure_ = AppOptions::ExitBadCommandLine;
        return false;
    }
    return true;
}

bool Application::StartEngine() {
    // A process that started the engine itself (a test) keeps it started.
    const bool started = Engine::Start();
    OnShutdown([started] {
        if (started) Engine::Stop();
    });
    return true;
}

bool Application::StartSdl() {
    const Uint32 systems = SDL_INIT_EVENTS | (options_.headless ? 0 : SDL_INIT_VIDEO);
    if (SDL_Init(systems) != 0) {
        Log::Error("Cannot start SDL: {}", SDL_GetError());
        return false;
    }
    IMG_Init(IMG_INIT_PNG);
    OnShutdown([] {
        IMG_Quit();
        SDL_Quit();
    });
    return true;
}

bool Application::OpenFonts() {
    std::string error;
    fonts_ = sdl::TtfFonts::Open(&error);
    OnShutdown([this] {
        TextRasterizer::Install(nullptr);
        TextMeasurer::Install(nullptr);
        fonts_.reset();
        TTF_Quit();
    });
    if (!fonts_) {
        Log::Error("{}", error);
        return false;
    }
    TextMeasurer::Install(std::make_unique<sdl::TtfTextMeasurer>(fonts_));
    TextRasterizer::Install(std::make_unique<sdl::TtfTextRasterizer>(fonts_));
    Resources::ResetShared();
    Resources::Shared().SetDecoders(sdl::SdlImageCodec::WithImages());
    return true;
}

void Application::InstallPlatform() {
#ifdef __EMSCRIPTEN__
    auto platform = std::make_unique<web::WebPlatform>();
    web::BrowserStorage::SaveAfterEveryCommit();
#else
    auto platform = std::make_unique<sdl::SdlPlatform>();
#endif
    if (const auto& a = options_.safeArea) platform->SetSafeAreaInsets((*a)[0], (*a)[1], (*a)[2], (*a)[3]);
    if (options_.handheld) platform->SetHandheld(true);
    platform_ = platform.get();
    Platform::Install(std::move(platform));
    OnShutdown([] { Platform::Install(nullptr); });
    Log::Info("Assets from {}", Resources::Shared().AssetsFolderPath().string());
}

bool Application::OpenOutput() {
    std::unique_ptr<sdl::SdlRenderer> renderer;
    OnShutdown([this] {
        AudioBackend::Install(nullptr);
        if (rumble_) NxaNative::Vibrations::Haptics::Install(nullptr);
        rumble_.reset();
        Renderer::Install(nullptr);
        renderer_ = nullptr;
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
    });
    if (options_.headless) {
        const int w = options_.windowGiven ? options_.windowWidth : Renderer::kCanvasWidth;
        const int h = options_.windowGiven ? options_.windowHeight : Renderer::kCanvasHeight;
        renderer = sdl::SdlRenderer::Offscreen(w, h);
    } else {
        window_ = SDL_CreateWindow("PairPath", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.windowWidth,
                                   options_.windowHeight, SDL_WINDOW_RESIZABLE);
        if (!window_) {
            Log::Error("Cannot open a window: {} (try --headless)", SDL_GetError());
            return false;
        }
        SDL_SetWindowMinimumSize(window_, 180, 320);
        renderer = sdl::SdlRenderer::ForWindow(window_);
        if (auto mixer = sdl::MixerAudioBackend::Open()) AudioBackend::Install(std::move(mixer));
        // Vibration goes to a rumble device when one is plugged in; it is only recorded otherwise.
        rumble_ = sdl::SdlRumble::Open();
        if (rumble_) {
            auto haptics = std::make_unique<NxaNative::Vibrations::DesktopHaptics>();
            haptics->SetRumbleMotor(
                [rumble = rumble_](float strength, std::uint32_t ms) { return rumble->Play(strength, ms); });
            NxaNative::Vibrations::Haptics::Install(std::move(haptics));
        }
    }
    if (!renderer) return false;
    Log::Info("Drawing with the {} renderer into {} x {}", renderer->driverName(), renderer->viewport().outputWidth,
              renderer->viewport().outputHeight);
    renderer_ = renderer.get();
    Renderer::Install(std::move(renderer));
    return true;
}

void Application::StartPumpAndConsole() {
    pump_ = std::make_unique<sdl::SdlEventPump>();
    const auto fitPlatform = [this] {
        pump_->SetViewport(renderer_->viewport());
        platform_->SetScreenSize(renderer_->CanvasSize());
        platform_->SetOutputLandscape(renderer_->viewport().outputWidth > renderer_->viewport().outputHeight);
    };
    fitPlatform();
    pump_->onResize = [this, fitPlatform] {
        renderer_->UpdateOutputSize();
        fitPlatform();
    };
    renderHook_ = ScopedHook(FramePhase::Render, [this] { Render(); });
    console_ = std::make_unique<GameConsole>(options_.console, out_);
    console_->UseRenderer(renderer_);
    OnShutdown([this] {
        renderHook_ = ScopedHook();
        console_.reset();
        pump_.reset();
    });
}

void Application::StartServices() {
    GameSeams::InstallReal();
    // The once-only analytics keys and the economy's record are in place before the first scene.
    NxaNative::RewardServiceChoice::Choose(NxaNative::RewardServiceChoice::Parse(options_.rewardService));
    NxaNative::NativeServices::OnApplicationStart();
    NxaNative::RedPacket::EconomyStartup::OnApplicationStart();
}

void Application::StartDevAids() {
    if (options_.autoplay > 0) {
        autoPlayer_ = std::make_unique<AutoPlayer>(options_.autoplay, out_, options_.autoplayPace);
        autoPlayer_->TapFirst(options_.autoplayFirst);
    }
    if (options_.guide) {
        BotTaps::SetRelay([this, count = 0](Vector2 at, const std::string& text) mutable {
            if (!text.empty()) return Log::Info("Guide {}: type {}", ++count, text);
            const CanvasViewport& v = renderer_->viewport();
            Log::Info("Guide {}: tap at {:.1f}, {:.1f}", ++count, v.ToOutputX(at.x), v.ToOutputY(at.y));
        });
    }
    keyboard_ = std::make_unique<KeyboardPlay>();
    OnShutdown([this] {
        autoPlayer_.reset();
        BotTaps::SetRelay(nullptr);
        keyboard_.reset();
    });
}

void Application::LoadFirstScene() {
    TestScene::Register();
    GameScene::Register();
    EditBoardScene::Register();
    WorldScene::Register();
    templates::LoaderScene::Register();
    GalleryScene::Register();
    GalleryScene::startPage = options_.galleryPage;
    if (!options_.language.empty())
        SettingsStore::Shared().SetString(NxaUtils::I18n::I18N::GAME_LANG, options_.language);
    std::string scene = options_.scene.empty() ? DefaultScene() : options_.scene;
    if (!SceneManager::IsRegistered(scene)) {
        Log::Error("No scene named \"{}\"; starting in \"{}\"", scene, DefaultScene());
        scene = DefaultScene();
    }
    // Above every scene: the picture that asks for a phone held sideways to be turned upright.
    SceneManager::DontDestroyOnLoad(*templates::TurnPhoneTemplate::Make(nullptr));
    // The loader starts the services once consent is given; a run that starts in another scene
    // (a developer's --scene) starts them here, or the SDK would never answer.
    if (scene != DefaultScene()) NxaNative::NativeServices::StartForLoader();
    // The developer scenes that list their pictures load them behind a bar, a slice a frame, as
    // from the test scene's buttons: not all in one first frame.
    if (scene == WorldScene::kName || scene == GalleryScene::kName)
        SceneLoadingBar::Show(SceneManager::LoadSceneAsync(scene));
    else
        SceneManager::LoadScene(scene);
    // The scenes' objects go first, while everything they use is still in place; the run's state
    // with them, so a later run in this process starts as a new process would.
    OnShutdown([] {
        NxaUtils::ApplicationQuit::Notify();
        app::RunReset();
        Resources::ResetShared();
    });
}

void Application::StartRandomAndClock() {
    if (!options_.replayInput.empty())
        replay_ = std::make_unique<InputReplay>(InputReplay::FromFile(options_.replayInput));
    RecordingStart start{NxaUtils::PlatformRandom::StartSeed(), WallClock::NowMs()};
    if (replay_ && replay_->start()) start = *replay_->start();
    // Everything unseeded (cosmetic picks, effects, grants, the draws after a level's set-up)
    // follows this one seed, so a replay that starts from the recorded one repeats them all.
    NxaUtils::PlatformRandom::SetSeed(start.seed);
    NxaUtils::MyRandom::ResetSeed();
    Tweens::Manager().SetRandomSeed(NxaUtils::PlatformRandom::NextSeed());
    // The simulated clock's wall clock starts where the recorded run's did (the day, timers).
    if (options_.headless && !options_.realtime) {
        WallClock::Set(start.wallMs);
        // A scene's background load takes the same frames on any machine.
        SceneLoadSteps::piecesPerSlice = kLoadPiecesPerFrame;
    }
    if (!options_.recordInput.empty()) recorder_ = std::make_unique<InputRecorder>(options_.recordInput, start);
    OnShutdown([this] {
        recorder_.reset();
        replay_.reset();
        SceneLoadSteps::piecesPerSlice = 0;
    });
}

void Application::HoldForAnswers() {
    if (AwaitedAnswers::Pending() == 0 || AwaitedAnswers::WaitForNone(kAnswerTimeout)) return;
    Log::Warning("No answer from the reward SDK in {} s; game time goes on without it",
                 std::chrono::duration_cast<std::chrono::seconds>(kAnswerTimeout).count());
    AwaitedAnswers::Clear();
}

bool Application::ShotDue() const {
    for (size_t i = 0; i < options_.shots.size(); ++i) {
        // Half a frame of slack absorbs rounding in the summed clock: with --at 1, a time of
        // 0.9999 s still counts, as 0.9999 + 0.0083 is past 1, instead of the picture slipping one
        // frame.
        if (!shotTaken_[i] && Time::unscaledTime() + kFrame / 2 >= options_.shots[i].at) return true;
    }
    return false;
}

void Application::Render() {
    // Headless frames are drawn only when someone will look at them (or their times are counted).
    if (skipRender_ || (options_.headless && !ShotDue() && !frameStats_)) return;
    if (frameStats_) frameStats_->BeginRender();
    canvasRenderer_.DrawFrame(*renderer_, kClear);
    if (console_) console_->Draw();
    for (size_t i = 0; i < options_.shots.size(); ++i) {
        if (shotTaken_[i] || Time::unscaledTime() + kFrame / 2 < options_.shots[i].at) continue;
        // Marked before saving, so a picture that cannot be written is not tried again each frame
        // and Finished does not wait for it; shotFailed_ carries the failure to the exit status.
        shotTaken_[i] = true;
        const Texture frame = renderer_->ReadPixels();
        if (sdl::SdlImageCodec::SavePng(frame, options_.shots[i].file)) {
            Log::Info("Screenshot at {:.2f} s: {}", Time::unscaledTime(), options_.shots[i].file);
        } else {
            shotFailed_ = true;
        }
    }
    renderer_->EndFrame();
    if (frameStats_) frameStats_->EndRender();
}

bool Application::Finished(int framesRun) const {
    if (Platform::Current().QuitRequested()) return true;
    // A recording that cannot be written would leave a run that cannot be replayed.
    if (recorder_ && recorder_->Failed()) return true;
    if (options_.frames > 0) return framesRun >= options_.frames;
    if (console_ && !console_->scriptDone()) return false;
    // The bot quits once its levels are played.
    if (autoPlayer_) return false;
    if (replay_ && !replay_->Finished()) return false;
    if (!options_.headless) return false;
    // Headless without a frame count: done once every screenshot is written.
    for (bool taken : shotTaken_) {
        if (!taken) return false;
    }
    return true;
}

void Application::Loop() {
    BeginLoop();
    while (RunFrame()) {
    }
    EndLoop();
}

void Application::BeginLoop() {
    realClock_ = !options_.headless || options_.realtime;
    clock_ = std::make_unique<RealClockDriver>();
    // On the simulated clock, hours of play pass in minutes: the wall clock goes with them.
    if (!realClock_) WallClock::FollowFrameTime();
    framesRun_ = 0;
    sceneFrames_ = 0;
    if (options_.frameStats) {
        frameStats_ = std::make_unique<FrameStats>();
        sceneHook_ = SceneManager::sceneLoaded().Connect([this](Scene&) { sceneFrames_ = 2; });
    }
}

bool Application::RunFrame() {
    const float step = kFrame * options_.speed;
    {
        [[maybe_unused]] const auto began = std::chrono::steady_clock::now();
        if (frameStats_) frameStats_->BeginFrame();
        pump_->Pump();
        if (Platform::Current().QuitRequested()) return false;
        // Recorded events join the window's, up to the time the coming frame reaches.
        if (replay_) replay_->PushUntil(Time::unscaledTime() + (realClock_ ? kFrame : step));
        if (realClock_) {
            clock_->RunFrame();
        } else {
            // Game logic never takes more than 1/60 s at once, whatever --speed: the frame's time
            // goes through in equal steps, and only the last is drawn.
            const int steps = std::max(1, static_cast<int>(std::ceil(step / kFrame - 1e-3f)));
            // A background load's slice is the drawn frame's, not each step's.
            SceneManager::BeginDrawnFrame();
            for (int i = 0; i < steps && !Platform::Current().QuitRequested(); ++i) {
                HoldForAnswers();
                skipRender_ = i + 1 < steps;
                FrameLoop::RunFrame(step / static_cast<float>(steps));
            }
            skipRender_ = false;
        }
        ++framesRun_;
        if (frameStats_) {
            frameStats_->EndFrame(Time::unscaledTime(), sceneFrames_ > 0);
            if (sceneFrames_ > 0) --sceneFrames_;
        }
        if (!options_.open.empty() && !opened_ && Time::unscaledTime() >= options_.openAt) {
            opened_ = true;
            DevWindows::Open(options_.open);
        }
#ifndef __EMSCRIPTEN__  // the browser calls each frame when the screen wants one
        if (realClock_) {
            // Vsync paces a window; without it (software, or headless) sleep off the rest of 1/60 s.
            const auto spent = std::chrono::steady_clock::now() - began;
            if (spent < std::chrono::duration<float>(kFrame)) {
                std::this_thread::sleep_for(std::chrono::duration<float>(kFrame) - spent);
            }
        }
#endif
    }
    return !Finished(framesRun_);
}

void Application::EndLoop() {
    Log::Info("Stopped after {} frames, {:.2f} s of game time", framesRun_, Time::unscaledTime());
    Log::Flush();
    if (frameStats_) {
        SceneManager::sceneLoaded().Disconnect(sceneHook_);
        frameStats_->Print(out_);
#ifdef __EMSCRIPTEN__
        web::BrowserPage::Publish("frameStats", frameStats_->SummaryJson());
#endif
        frameStats_.reset();
    }
}

void Application::Shutdown() {
    while (!undo_.empty()) {
        const std::function<void()> undo = std::move(undo_.back());
        undo_.pop_back();
        undo();
    }
}

}  // namespace app
