/*
 * Runs the HUD during a level, with texts and stock read from the save. Init resets it, and while
 * it is enabled, events start the flying stars, the combo count and the winner banner. Progress
 * moves in two steps: a star's arrival copies the board's progress into the target, and Update
 * eases the shown value towards it. Scene handles are checked before use, so an absent widget
 * drops its own part of the display.
 */
#include "play/UIGameMain.h"

#include <cmath>
#include <cstdio>

#include "economy/manager/RedpacketManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SaturatingAdd.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/events/GlobalEvents.h"
#include "foundation/pool/BhvEasyPool.h"
#include "play/BoardManager.h"
#include "play/GameSave.h"
#include "ui/UIGameFlow.h"
#include "ui/widgets/UIButtonGroup.h"
#include "ui/widgets/UIComboNumber.h"
#include "ui/widgets/UIImageNumber.h"

using namespace engine;
using NxaEvents::GlobalEvent;
using NxaEvents::GlobalEvents;

namespace {

// The "bg/free" mark appears once the stock is 0 or less, which is when OnUseItem takes its other
// branch.
void ShowStock(Transform* button, int stock) {
    if (button == nullptr) return;
    if (auto* label = button->gameObject().GetComponentInChildren<Text>(true)) label->SetText(std::to_string(stock));
    if (Transform* free = button->Find("bg/free")) free->gameObject().SetActive(stock <= 0);
}

}  // namespace

// Both parts round down: 125.7 gives 2 minutes and 5 seconds, shown as "2:05", and 0.9 already
// shows "0:00".
std::string UIGameMain::CountdownText(float gameTimeLeft) {
    const int m = static_cast<int>(std::floor(gameTimeLeft / 60));
    const int s = static_cast<int>(std::floor(gameTimeLeft - 60.0f * static_cast<float>(m)));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d:%02d", m, s);
    return buf;
}

void UIGameMain::Awake() {
    if (Transform* board = winnerBoard.get()) {
        // The resting place must be read before ShowWinnerBoard moves the board, since each drop
        // starts from it and ends on it.
        winnerBoardStartPos = board->localPosition();
        board->gameObject().SetActive(false);
    }
}

void UIGameMain::Start() {
    SetFill(0);
    RefreshGameState();
    RefreshItemState();
}

void UIGameMain::OnEnable() {
    GlobalEvent::Addlistener(GlobalEvents::GetFlyPoint, this, &UIGameMain::OnGetProgress);
    GlobalEvent::Addlistener(GlobalEvents::GameClear, this, &UIGameMain::ShowWinnerBoard);
    GlobalEvent::Addlistener(GlobalEvents::TryBoardMatchTwo, this, &UIGameMain::OnAnyChessMatched);
}

void UIGameMain::OnDisable() {
    GlobalEvent::Removelistener(GlobalEvents::GetFlyPoint, this, &UIGameMain::OnGetProgress);
    GlobalEvent::Removelistener(GlobalEvents::GameClear, this, &UIGameMain::ShowWinnerBoard);
    GlobalEvent::Removelistener(GlobalEvents::TryBoardMatchTwo, this, &UIGameMain::OnAnyChessMatched);
}

void UIGameMain::SetFill(float amount) {
    if (Image* bar = levelProgressBar.get()) bar->SetFillAmount(amount);
}

void UIGameMain::Init() {
    if (Transform* board = winnerBoard.get()) board->gameObject().SetActive(false);
    // Both values go to 0 together; otherwise Update would ease the bar back towards the last
    // level's progress.
    _gameProgress = _gameProgressTarget = 0;
    SetFill(0);
    RefreshGameState();
    RefreshItemState();
    if (Transform* banner = levelNumberTips.get()) {
        // An earlier run's sequence must stop first, or it would go on moving this banner and hide
        // it too soon.
        Tweens::Kill(banner);
        banner->gameObject().SetActive(true);
        Vector3 p = banner->localPosition();
        p.x = -900;
        banner->SetLocalPosition(p);
        // The saved level counts from 0, so a saved 4 shows as 5. MaxLevel leaves room for the +
        // 1.
        const int levelShown = GameSave::Data().level + 1;
        if (auto* number = banner->gameObject().GetComponentInChildren<UIImageNumber>(true))
            number->SetValue(levelShown);
        // A banner drawn with a label instead of digit pictures.
        if (Transform* label = banner->Find("label"))
            if (auto* text = label->gameObject().GetComponent<Text>())
                text->SetText("第" + std::to_string(levelShown) + "关");
        // The callback runs about three seconds later, so it holds a handle that can turn empty
        // rather than a bare pointer.
        Handle<GameObject> shown(&banner->gameObject());
        // One second in from the left, one at rest, one out to the right. Hiding the banner at the
        // end is what makes LevelBannerShowing false again.
        Tweens::Sequence(*banner)
            .Append(Tweens::LocalMoveX(*banner, 0, 1.0f).SetEase(Ease::OutBack))
            .AppendInterval(1.0f)
            .Append(Tweens::LocalMoveX(*banner, 900, 1.0f).SetEase(Ease::InBack))
            .AppendCallback([shown] {
                if (GameObject* go = shown.get()) go->SetActive(false);
            });
    }
    if (UIComboNumber* combo = comboNumber.get()) combo->Init();
}

// Hides the panel without destroying it; Init does not switch the object back on.
void UIGameMain::Close() { gameObject().SetActive(false); }

void UIGameMain::RefreshGameState() {
    if (Text* t = levelText.get()) t->SetText("关卡" + std::to_string(GameSave::Data().level + 1));
}

void UIGameMain::RefreshItemState() {
    UIButtonGroup* group = buttonGroup.get();
    if (group == nullptr) return;
    // The children are taken by position, so reordering the buttons in the scene would swap the
    // two counts.
    ShowStock(group->transform().GetChild(0), GameSave::Data().itemSkin);
    ShowStock(group->transform().GetChild(1), GameSave::Data().itemShuffle);
}

// With stock 1 the count drops to 0 and the OnUseItem event goes out. With stock 0 the event is
// not sent; today's todayBuyItem count goes up instead. This method does not write the save to the
// store.
void UIGameMain::OnUseItem(const std::string& type) {
    GameSave::SaveData& save = GameSave::Data();
    int* stock = type == "skin" ? &save.itemSkin : (type == "shuffle" ? &save.itemShuffle : nullptr);
    if (stock != nullptr) {
        if (*stock < 1) {
            int& uses = NxaNative::RedPacket::RedpacketManager::redpacketData.todayBuyItem;
            uses = engine::SaturatingAdd(uses, 1);
        } else {
            *stock -= 1;
            // Sent after the stock is reduced, so listeners that read the save see the new count.
            GlobalEvent::Dispatcher(GlobalEvents::OnUseItem, type);
        }
    }
    RefreshItemState();
}

void UIGameMain::OnButtonDown(const std::string&) { NxaUtils::AudioManager::Instance().Play("click", 1, false); }

bool UIGameMain::LevelBannerShowing() const {
    const Transform* banner = levelNumberTips.get();
    // An inactive parent also counts as not showing, as does a missing banner.
    return banner && banner->gameObject().activeInHierarchy();
}

void UIGameMain::ShowWinnerBoard() {
    if (UIComboNumber* combo = comboNumber.get()) combo->gameObject().SetActive(false);
    // The win banner takes the level banner's place rather than landing on it.
    if (Transform* banner = levelNumberTips.get()) {
        // Stops the slide along with its closing callback before the banner is hidden.
        Tweens::Kill(banner);
        banner->gameObject().SetActive(false);
    }
    Transform* board = winnerBoard.get();
    if (board == nullptr) return;
    board->gameObject().SetActive(true);
    // Starts 514 above the stored resting place and falls onto it. Using the stored position
    // rather than the current one keeps repeated calls landing on the same spot.
    board->SetLocalPosition(winnerBoardStartPos + Vector3{0, 514, 0});
    Tweens::LocalMove(*board, winnerBoardStartPos, 0.8f).SetEase(Ease::OutBounce);
}

void UIGameMain::OnAnyChessMatched() {
    if (UIComboNumber* combo = comboNumber.get()) combo->AddCombo();
}

void UIGameMain::OnGetProgress(Vector3 pos, float delay) {
    NxaUtils::BhvEasyPool* pool = starPool.get();
    GameObject* star = pool ? pool->Get() : nullptr;
    // Without a star there is no sound, and the progress target is not updated for this point.
    if (star == nullptr) return;
    Transform& t = star->transform();
    t.SetPosition(pos);
    t.SetLocalScale({0, 0, 0});
    // The coin sounds as the flight begins: 0.3 to pop up plus a wait of delay + 0.2 makes delay +
    // 0.5.
    NxaUtils::AudioManager::Instance().DelayPlay(delay + 0.5f, "coin", 1);
    const Transform* icon = goldIcon.get();
    // The target is fixed now and does not follow the icon later; without an icon the star stays
    // where it appeared.
    const Vector3 target = icon ? icon->position() : pos;
    // The callbacks run after the flight, when the HUD, star or pool may be gone, so each is held
    // by handle and checked there.
    Handle<UIGameMain> self(this);
    Handle<GameObject> starHandle(star);
    Handle<NxaUtils::BhvEasyPool> poolHandle(pool);
    // For a delay of 0.1 the star is full size at 0.3, leaves at 0.6, arrives at 1.1 and is back
    // in the pool at 1.4.
    Tweens::Sequence(t)
        .Append(Tweens::Scale(t, 1.0f, 0.3f).SetEase(Ease::OutBack))
        .AppendInterval(delay + 0.2f)
        .Append(Tweens::Move(t, target, 0.5f))
        .AppendCallback([self] {
            // Progress is read on arrival, not at launch, so matches made during the flight are
            // already included.
            if (UIGameMain* hud = self.get(); hud && BoardManager::Instance)
                hud->_gameProgressTarget = BoardManager::Instance->LevelProgress();
        })
        .Append(Tweens::Scale(t, 0.0f, 0.3f))
        .AppendCallback([poolHandle, starHandle] {
            // Returned after shrinking to nothing; the next use sets position and scale afresh.
            if (poolHandle && starHandle) poolHandle->Put(starHandle.get());
        });
}

void UIGameMain::Update() {
    // Closes a share of the gap each frame: from 0 towards 0.5 with a frame of 0.1, the bar moves
    // to 0.1. The cap at 1 keeps frames longer than half a second from overshooting the target.
    _gameProgress += (_gameProgressTarget - _gameProgress) * std::min(1.0f, 2 * Time::deltaTime());
    SetFill(_gameProgress);
    if (Text* t = timerText.get()) {
        const float left = UIGameFlow::GameTimeLeft();
        t->SetText(CountdownText(left));
        // The warning colour starts at exactly 10.0; at 10.5 the text already reads "0:10" but
        // keeps the normal colour.
        t->SetColor(left <= kRedSeconds ? timerWarningColour : timerColour);
    }
}
