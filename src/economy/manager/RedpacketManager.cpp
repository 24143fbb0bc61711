/*
 * Runs the red packet economy over one shared record: loading and saving it, the daily reset,
 * sign-in, quests, timing of play, and the reward flows that join the reward service to its
 * windows. Init must come first: it loads the record, applies the daily reset, then lets the
 * service's totals replace the stored ones and listens for later changes. Quest progress is not
 * stored by itself but derived from the day's counters, while the record keeps only the step
 * reached. Reward flows ask the service, and its answer opens a window or reports failure through
 * the caller's callback.
 */
#include "economy/manager/RedpacketManager.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "economy/manager/RewardService.h"
#include "economy/manager/RewardWindows.h"
#include "economy/wechat/WeChatDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/SaturatingAdd.h"
#include "engine/core/WallClock.h"
#include "engine/store/IntFloorClamp.h"
#include "engine/store/Json.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoredRecord.h"

namespace NxaNative::RedPacket {
namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

// Rounds down where plain division rounds towards zero: -1 / 86,400,000 is 0 with a remainder of
// opposite sign, so 1 is taken off and the result is day -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Today's progress for a quest id, in that quest's own unit. Quest 0 counts whole minutes, so 150
// seconds give 2; the sign-in quest is 0 or 1. An unknown id reads as no progress.
int QuestValue(const RedpacketData& data, int id) {
    switch (id) {
        case 0: return data.todayPlaySeconds / 60;
        case 1: return data.todayPassLevel;
        case 2: return data.todayOpenRedpacket;
        case 3: return data.hasDailySigned ? 1 : 0;
        case 4: return data.todayRequestWithdraw;
        case 5: return data.todayBuyItem;
        default: return 0;
    }
}

}  // namespace

std::int64_t RedpacketManager::GetTimeStamp() { return engine::WallClock::NowMs(); }

std::int64_t RedpacketManager::GetCurrentDay() { return FloorDiv(GetTimeStamp(), kMsPerDay); }

int RedpacketManager::GetStampAmongSeconds(std::int64_t stamp) {
    return static_cast<int>((GetTimeStamp() - stamp) / 1000);
}

std::string RedpacketManager::GetNowTime() {
    const engine::LocalDateTime now = engine::WallClock::Now();
    return fmt::format("{:04}-{:02}-{:02}     {:02}:{:02}:{:02} ", now.year, now.month, now.day, now.hour, now.minute,
                       now.second);
}

void RedpacketManager::AutoInitData() { Instance().Init(); }

// The order matters: the reset compares today with the stored day, so it needs the loaded record,
// and the service's totals come last so that loading cannot overwrite them.
void RedpacketManager::Init() {
    LoadData();
    DailyReset();
    // Only for its effect: a finished seven-day cycle starts over.
    CanDailySign();

    Ads::IRPAdManager& service = RewardService::Instance();
    // Captures nothing and writes only static state, so it does not depend on when the service
    // answers.
    service.GetWithDrawTaskState([](bool todayAlready, const std::string& json) {
        redpacketData.isTodayAlreadyTx = todayAlready;
        Ads::WeChatDataManager::ReplaceMissions(json);
    });
    // A service that fails to give its total leaves the stored one.
    if (const auto total = service.ReadTotal()) redpacketData.money = *total;
    redpacketData.coins = service.GetCoins();

    // Registered once however often start-up runs.
    const Ads::MoneyChangeHandler money(&RedpacketManager::OnMoneyChanged);
    const Ads::CoinsChangeHandler coins(&RedpacketManager::OnCoinsChanged);
    service.RemoveMoneyChangeCallback(money);
    service.AddMoneyChangeCallback(money);
    service.RemoveCoinsChangeCallback(coins);
    service.AddCoinsChangeCallback(coins);
}

// Takes the new total and ignores the change, so the record cannot drift by adding up differences.
void RedpacketManager::OnMoneyChanged(float, float total) { redpacketData.money = total; }

void RedpacketManager::OnCoinsChanged(int, int, int totalCoins, int) { redpacketData.coins = totalCoins; }

// Works on a separate copy and replaces the record only after the copy has been fitted. When
// nothing loads, the current record stays as it is.
void RedpacketManager::LoadData() {
    auto loaded = engine::StoredRecord::Load<RedpacketData>(engine::SettingsStore::Shared(), kStoreKey);
    if (!loaded) return;
    engine::IntFloorClamp fit(kStoreKey);
    loaded->Members(fit);
    if (loaded->FitQuestSteps()) {
        engine::Log::Warning("{}: questStep did not hold one entry per quest; fitted to {}", kStoreKey,
                             loaded->questStep.size());
    }
    redpacketData = std::move(*loaded);
}

void RedpacketManager::SaveData() {
    engine::SettingsStore::Shared().SetString(kStoreKey, engine::Json::ToJson(redpacketData));
}

// Resets at most once a day, and not before kDayStartHour. With a stored day of 100, day 101
// resets, while 100 or an earlier day from a clock turned back does nothing.
void RedpacketManager::DailyReset() {
    const std::int64_t today = GetCurrentDay();
    if (engine::WallClock::Hour() < kDayStartHour) return;
    if (today <= redpacketData.dataInitalDay) return;

    RedpacketData& d = redpacketData;
    // Written with the cleared counters and saved below, so a restart later the same day does not
    // clear them again. dailyDay is left alone: the sign-in cycle runs across days.
    d.dataInitalDay = today;
    d.hasDailySigned = false;
    d.todayPassLevel = 0;
    d.todayOpenRedpacket = 0;
    d.todayPlaySeconds = 0;
    d.todayRequestWithdraw = 0;
    d.todayBuyItem = 0;
    d.rollAmount = RedpacketConfig::RollAmountMax;
    d.countDownHbStamp = 0;
    d.todayOpenCountDownHbNub = 0;
    d.isTodayFistCountDown = false;
    // Zeroes the steps but keeps the list's length, which ValidQuest and GetQuestValueList rely
    // on.
    std::fill(d.questStep.begin(), d.questStep.end(), 0);

    engine::Log::Info("记录清除");
    SaveData();
}

void RedpacketManager::SetupAds() {
    if (hasSetupAds) return;
    // Set before the call, so a nested call during set-up returns at once.
    hasSetupAds = true;
    RewardService::Instance().SetupAds();
}

// Not a pure query: a dailyDay of 7 or more goes back to 0, even when today's sign-in is already
// taken. The change is made in memory and not saved here.
bool RedpacketManager::CanDailySign() {
    RedpacketData& d = redpacketData;
    const std::int64_t today = GetCurrentDay();
    // currentDay is never written, so records of this game always pass.
    if (d.currentDay != 0 && !(engine::WallClock::Hour() >= kDayStartHour && today > d.currentDay)) return false;
    if (d.dailyDay >= 7) d.dailyDay = 0;
    return !d.hasDailySigned;
}

// CanDailySign has wrapped the cycle by the time it returns true, so the increment takes dailyDay
// from at most 6 to at most 7. A second sign-in is refused until DailyReset clears the flag.
bool RedpacketManager::SignDaily() {
    if (!CanDailySign()) return false;
    redpacketData.dailyDay += 1;
    redpacketData.hasDailySigned = true;
    SaveData();
    return true;
}

std::vector<int> RedpacketManager::GetQuestTotalList() const {
    std::vector<int> totals;
    totals.reserve(RedpacketConfig::Quests.size());
    for (const QuestData& quest : RedpacketConfig::Quests) {
        // A finished quest has a step equal to StepCount, one past its last total. With 3 steps,
        // step 3 is clamped to index 2 and goes on showing the last target.
        const int step = std::clamp(redpacketData.GetQuestStep(quest.id), 0, quest.StepCount() - 1);
        totals.push_back(quest.total[step]);
    }
    return totals;
}

// One value per stored step, with the position taken as the quest id.
std::vector<int> RedpacketManager::GetQuestValueList() const {
    std::vector<int> values;
    values.reserve(redpacketData.questStep.size());
    for (int i = 0; i < static_cast<int>(redpacketData.questStep.size()); ++i) {
        values.push_back(QuestValue(redpacketData, i));
    }
    return values;
}

bool RedpacketManager::CheckQuestTips() const {
    const std::vector<int> totals = GetQuestTotalList();
    for (const QuestData& quest : RedpacketConfig::Quests) {
        // Totals are indexed by id, so each quest's id must equal its place in Quests. The step
        // test is needed because a finished quest still meets its clamped last total and would
        // keep the hint on.
        if (QuestValue(redpacketData, quest.id) >= totals[quest.id] &&
            redpacketData.GetQuestStep(quest.id) < quest.StepCount()) {
            return true;
        }
    }
    return false;
}

// Checks both lists, because callers index the configuration and the stored steps with the same
// id.
bool RedpacketManager::ValidQuest(int questId) const {
    if (questId >= 0 && questId < static_cast<int>(RedpacketConfig::Quests.size()) &&
        questId < static_cast<int>(redpacketData.questStep.size())) {
        return true;
    }
    engine::Log::Warning("no quest with id {}", questId);
    return false;
}

// Advances one step per call. With totals 1, 3 and 5 and a value of 3, two calls succeed and the
// third returns false. The counters are not spent, so one value can pass several steps. The change
// stays in memory until SaveData is called.
bool RedpacketManager::CompleteQuest(int questId) {
    if (!ValidQuest(questId)) return false;
    const QuestData& quest = RedpacketConfig::Quests[questId];
    int& step = redpacketData.questStep[questId];
    if (step >= quest.StepCount()) return false;
    if (QuestValue(redpacketData, questId) < GetQuestTotalList()[questId]) return false;
    step += 1;
    return true;
}

bool RedpacketManager::IsCompleteQuest(int questId) const {
    if (!ValidQuest(questId)) return false;
    return redpacketData.questStep[questId] >= RedpacketConfig::Quests[questId].StepCount();
}

// A failed video answers onGetMoneyClose with false. After a successful one, onShowVideoSucceed
// runs before the money window opens, and onGetMoneyClose gets true when that window closes.
// Either callback may be empty.
void RedpacketManager::ShowMoneyVideo(std::function<void(bool)> onGetMoneyClose,
                                      std::function<void()> onShowVideoSucceed, bool fromRedpacket) {
    const auto type = fromRedpacket ? Ads::RedpacketVideoType::FromRedpacket : Ads::RedpacketVideoType::GetMoneyDirect;
    RewardService::Instance().ShowMoneyVideoAd(
        [onGetMoneyClose, onShowVideoSucceed](bool succeed, float current, float total) {
            if (!succeed) {
                if (onGetMoneyClose) onGetMoneyClose(false);
                return;
            }
            if (onShowVideoSucceed) onShowVideoSucceed();
            auto onClose = [onGetMoneyClose] {
                if (onGetMoneyClose) onGetMoneyClose(true);
            };
            // onClose is passed by copy, so it can still be called below when the window fails to
            // open.
            if (!RewardWindows::Instance().OpenGetMoney(current, total, onClose, true)) {
                engine::Log::Warning("需要配置 UIGetMoney 窗口显示获得红包数量");
                // Without a window nothing would ever answer: a paused level would stay paused.
                onClose();
            }
        },
        type);
}

// onFail answers only a refusal by the service. On success onOpenGetMoney runs first, before the
// attempt to open the window.
void RedpacketManager::ShowMoneyGet(std::function<void()> onWindowClose, std::function<void()> onOpenGetMoney,
                                    bool showCardAd, std::function<void()> onFail) {
    RewardService::Instance().GetRedpacket([onWindowClose, onOpenGetMoney, onFail = std::move(onFail), showCardAd](
                                               bool succeed, float current, float total) {
        if (!succeed) {
            engine::Log::Warning("红包领取失败: the reward service gave no red packet");
            if (onFail) onFail();
            return;
        }
        if (onOpenGetMoney) onOpenGetMoney();
        if (!RewardWindows::Instance().OpenGetMoney(current, total, onWindowClose, showCardAd)) {
            engine::Log::Warning("需要配置 UIGetMoney 窗口显示获得红包数量");
        }
    });
}

void RedpacketManager::ShowRedpacket(std::function<void(bool)> callback, const std::string& redpacketName,
                                     bool isFree) {
    // A free packet skips the availability check. If none is available or the window cannot be
    // made, the caller gets false at once; otherwise the callback is left to the window.
    if (isFree || RewardService::Instance().IsHbAvailable()) {
        if (RewardWindows::Instance().OpenGetRedpacket(callback, redpacketName, isFree)) return;
    }
    if (callback) callback(false);
}

void RedpacketManager::ShowDailyBoard() { RewardWindows::Instance().OpenDailyBoard(); }

void RedpacketManager::ShowQuestBoard() { RewardWindows::Instance().OpenQuestBoard(); }

void RedpacketManager::ShowWithdraw(std::function<void()> callback) {
    RewardWindows::Instance().OpenWithdraw(std::move(callback));
}

void RedpacketManager::ShowDrawPhone(std::function<void()> callback) {
    RewardWindows::Instance().OpenDrawPhone(std::move(callback));
}

// Starting a tag again replaces its earlier start time.
void RedpacketManager::StartRecord(const std::string& tag) { recordTimeDic[tag] = GetTimeStamp(); }

// Returns the elapsed milliseconds, or 0 for a tag that was not started. The "game" tag also adds
// to the day's play time, which feeds quest 0.
std::int64_t RedpacketManager::EndRecord(const std::string& tag) {
    const auto it = recordTimeDic.find(tag);
    if (it == recordTimeDic.end()) return 0;
    const auto elapsed = static_cast<std::int32_t>(GetTimeStamp() - it->second);
    if (tag == "game") {
        const float seconds = static_cast<float>(elapsed) / 1000.0f;
        engine::Log::Info("游戏时长{}", seconds);
        // A clock turned back must not take played time away.
        const auto whole = std::clamp(std::llround(seconds), 0LL, static_cast<long long>(INT_MAX));
        // Rounded to whole seconds: 1,500 ms add 2, and a negative span adds 0. The sum stops at
        // the top of int.
        redpacketData.todayPlaySeconds = engine::SaturatingAdd(redpacketData.todayPlaySeconds, static_cast<int>(whole));
    }
    return elapsed;
}

}  // namespace NxaNative::RedPacket
