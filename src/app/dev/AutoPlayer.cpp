#include "app/dev/AutoPlayer.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/dev/BotTaps.h"
#include "app/templates/BoardTemplates.h"
#include "economy/windows/GetMoneyLogic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/events/GlobalEvents.h"
#include "play/BoardManager.h"
#include "play/GameManager.h"
#include "play/GameSave.h"
#include "play/PathDrawer.h"
#include "play/UIGameMain.h"
#include "play/WindowCover.h"
#include "services/compliance/UIPopRealNameAuth.h"
#include "ui/UIManager.h"
#include "ui/UIPopAnimate.h"
#include "ui/screens/UIGameResult.h"
#include "ui/screens/UITopMessage.h"
#include "ui/screens/UITopState.h"
#include "ui/screens/economy/UIGetMoney.h"

namespace app {

using NxaEvents::GlobalDelegate;
using NxaEvents::GlobalEvent;
using NxaEvents::GlobalEvents;
using NxaUtils::CoreLog;

namespace {

constexpr std::string_view kReshuffleLine = "无解的情况，需要打乱顺序";
constexpr int kStartKey = 1, kCompleteKey = 2;

// The buttons a player answers a window with, most wanted first: go on playing.
// A red packet is opened rather than declined.
constexpr std::array<std::string_view, 8> kAnswers{"agree", "next", "start", "ok", "open", "replay", "close", "get"};
// What the bot types into the real-name window: a made-up name and the sample number of the
// identity-number standard.
constexpr const char* kBotName = "测试玩家";
constexpr const char* kBotIDCard = "11010519491231002X";

}  // namespace

AutoPlayer::AutoPlayer(int levels, std::ostream& out, float pace) : levels_(levels), out_(out), player_(pace) {
    previousSink_ = CoreLog::SetSink([this](CoreLog::Level lvl, std::string_view text) {
        if (lvl == CoreLog::Level::Info && text == kReshuffleLine) ++reshuffles_;
        if (previousSink_) previousSink_(lvl, text);
    });
    GlobalEvent::Addlistener(GlobalEvents::GameStart, GlobalDelegate<>(this, kStartKey, [this] { OnLevelStart(); }));
    GlobalEvent::Addlistener(GlobalEvents::GameComplete,
                             GlobalDelegate<>(this, kCompleteKey, [this] { EndLevel(true); }));
    hook_ = engine::ScopedHook(engine::FramePhase::LateUpdate, [this] { Frame(); });
}

AutoPlayer::~AutoPlayer() {
    hook_ = engine::ScopedHook();
    GlobalEvent::Removelistener(GlobalEvents::GameStart, GlobalDelegate<>(this, kStartKey, {}));
    GlobalEvent::Removelistener(GlobalEvents::GameComplete, GlobalDelegate<>(this, kCompleteKey, {}));
    CoreLog::SetSink(std::move(previousSink_));
}

void AutoPlayer::OnLevelStart() {
    // A restart of an unfinished level (replay after a timeout was already reported) starts anew.
    level_ = Level{};
    startTaps_ = 0;
    level_.playing = true;
    level_.line.id = GameSave::Data().level;
    level_.reshufflesAtStart = reshuffles_;
    player_.StartLevel(engine::Time::time());
}

void AutoPlayer::SetUpLevel(BoardManager& board) {
    level_.setUp = true;
    level_.board = &board;
    level_.line.width = board.board.row();
    level_.line.height = board.board.col();
    level_.line.tiles = board.board.cellMaxCount();
    level_.redpacketShown = board.hasShowRedpacket;
    level_.hammerFlights = *hammerFlights_;
    // The game's own hammer, counted as it flies (two flights a strike).
    if (board.pathDrawer && board.pathDrawer->hammerTemplate.name() == BoardTemplates::Hammer().name())
        board.pathDrawer->hammerTemplate = engine::Template(BoardTemplates::Hammer().name() + "-counted",
                                                            [flights = hammerFlights_](engine::Transform* parent) {
                                                                ++*flights;
                                                                return BoardTemplates::MakeHammer(parent);
                                                            });
}

void AutoPlayer::EndLevel(bool cleared) {
    if (!level_.playing || Done()) return;
    level_.playing = false;
    LevelLine& line = level_.line;
    line.cleared = cleared;
    line.taps = player_.taps();
    line.reshuffles = reshuffles_ - level_.reshufflesAtStart;
    line.hammers = (*hammerFlights_ - level_.hammerFlights) / 2;
    out_ << line.Text() << std::endl;
    ++printed_;
    if (cleared) {
        lostLevel_ = -1;
        losses_ = 0;
    } else {
        losses_ = line.id == lostLevel_ ? losses_ + 1 : 1;
        lostLevel_ = line.id;
    }
}

engine::Button* AutoPlayer::ButtonToPress(engine::GameObject& window, std::string_view first) {
    const std::vector<engine::Button*> buttons = window.GetComponentsInChildren<engine::Button>();
    if (!first.empty())
        for (engine::Button* b : buttons)
            if (b->gameObject().name() == first && b->IsInteractable()) return b;
    for (std::string_view answer : kAnswers)
        for (engine::Button* b : buttons)
            if (b->gameObject().name() == answer && b->IsInteractable()) return b;
    for (engine::Button* b : buttons)
        if (b->IsInteractable()) return b;
    return nullptr;
}

void AutoPlayer::Tap(engine::Component& target) {
    auto* rect = engine::RectTransform::Of(&target.transform());
    if (!rect) return;
    // World space under a root canvas is canvas pixels, where pointer input lands.
    const auto c = rect->GetWorldCorners();
    BotTaps::Tap({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
}

bool AutoPlayer::FillIn(UIPopRealNameAuth& window) {
    const std::pair<engine::InputField*, const char*> fields[] = {{window.inputFieldName.get(), kBotName},
                                                                  {window.inputFieldIDCard.get(), kBotIDCard}};
    for (const auto& [field, text] : fields) {
        if (!field || !field->text().empty()) continue;
        engine::Log::Info("Autoplay: types into {}", field->gameObject().name());
        Tap(*field);
        BotTaps::Type(text);
        return true;
    }
    return false;
}

bool AutoPlayer::AnswerWindow(float now) {
    if (engine::GameObject* top = WindowCover::TopWindow()) {
        engine::GameObject& window = *top;
        // A lost level shows its result without the board ever completing; once per showing.
        const bool result = window.GetComponent<UIGameResult>() != nullptr;
        if (result && !resultShown_ && level_.playing && !level_.line.cleared) EndLevel(false);
        resultShown_ = result;
        if (Done()) return true;  // the last level asked for is over; nothing left to answer
        // A window that just came up is read before it is answered, as its opening settles.
        if (facing_.get() != &window) {
            facing_ = &window;
            nextWindowTap_ = std::max(nextWindowTap_, now + kWindowTapGap);
        }
        // A window on its way in or out is waited for, not tapped again: its answer may be coming.
        if (const auto* pop = window.GetComponent<UIPopAnimate>(); pop && pop->isMoving()) {
            nextWindowTap_ = std::max(nextWindowTap_, now + kWindowTapGap);
            return true;
        }
        // A collected money window pays once, then animates away: it is left to go.
        if (auto* money = window.GetComponent<NxaNative::RedPacket::UIGetMoney>(); money && money->logic().hasClick)
            return true;
        if (now + 1e-4f >= nextWindowTap_) {
            nextWindowTap_ = now + kWindowTapGap;
            if (auto* realName = window.GetComponent<UIPopRealNameAuth>(); realName && FillIn(*realName)) return true;
            // A level lost twice in a row: back to the home screen, and from there start it again.
            engine::Button* button = ButtonToPress(window, result && losses_ >= 2 ? "home" : "");
            for (auto name = tapFirst_.begin(); name != tapFirst_.end(); ++name) {
                if (engine::Button* wanted = ButtonToPress(window, *name);
                    wanted && wanted->gameObject().name() == *name) {
                    button = wanted;
                    tapFirst_.erase(name);
                    break;
                }
            }
            if (button && button->gameObject().name() == "start" && ++startTaps_ > kStartTapsWithoutLevel) {
                // Tapping on would never end the run: the game refuses this level.
                engine::Log::Error("Autoplay: level {} does not start after {} taps on \"start\"; giving up",
                                   GameSave::Data().level + 1, kStartTapsWithoutLevel);
                failed_ = true;
                return true;
            }
            if (button) {
                engine::Log::Info("Autoplay: taps \"{}\" on {}", button->gameObject().name(), window.name());
                Tap(*button);
            }
        }
        return true;
    }
    resultShown_ = false;
    facing_.reset();
    return false;
}

void AutoPlayer::Frame() {
    if (Done()) {
        engine::Platform::Current().Quit();
        return;
    }
    const float now = engine::Time::unscaledTime();
    BoardManager* board = BoardManager::Instance;
    if (level_.playing && board && (!level_.setUp || level_.board != board)) SetUpLevel(*board);
    if (level_.playing && level_.setUp && board) {
        LevelLine& line = level_.line;
        // The seconds the level clock ran: not while paused, under a window or behind the banner.
        const GameManager* game = GameManager::Instance;
        if (!line.cleared && game && game->isTimerRun && !GameManager::IsGamePaused && !WindowCover::HoldsLevelClock())
            line.seconds += engine::Time::unscaledDeltaTime();
        if (!level_.redpacketShown && board->hasShowRedpacket) ++line.redpackets;
        level_.redpacketShown = board->hasShowRedpacket;
        if (board->IsFinishing()) line.cleared = true;
    }
    if (AnswerWindow(now) || Done()) {
        idleSince_ = -1;
        return;
    }
    if (!level_.playing) {
        // A scene loading behind its progress bar is not the game refusing: at a high --speed
        // its slices take many frames' game time.
        if (engine::SceneManager::LoadingInBackground()) {
            idleSince_ = -1;
            return;
        }
        // No level and nothing to answer: the game refused to start one and will not by itself.
        if (idleSince_ < 0) idleSince_ = now;
        if (now - idleSince_ >= kIdleSeconds) {
            engine::Log::Error(
                "Autoplay: level {} has not started and nothing was on screen to tap for {} s; giving up",
                GameSave::Data().level + 1, kIdleSeconds);
            failed_ = true;
        }
        return;
    }
    idleSince_ = -1;
    if (level_.playing && level_.setUp && board && !level_.line.cleared) player_.Update(*board, engine::Time::time());
}

}  // namespace app
