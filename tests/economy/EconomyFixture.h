#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/RunReset.h"
#include "economy/manager/IRewardWindows.h"
#include "economy/manager/RedpacketManager.h"
#include "economy/manager/RewardService.h"
#include "economy/manager/RewardWindows.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/WallClock.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/singleton/Singleton.h"
#include "play/GameSave.h"
#include "services/ads/BaseRPAdManager.h"
#include "support/SharedStoreSandbox.h"
#include "support/StoredRecord.h"

namespace economy_test {

using NxaNative::Ads::RedpacketCardAdType;
using NxaNative::Ads::RedpacketVideoErrorReason;
using NxaNative::Ads::RedpacketVideoType;

// The local reward service with scripted video answers and counted calls.
class ScriptedService : public NxaNative::Ads::BaseRPAdManager {
public:
    // Cash videos: credited amount on success; a failed video answers (false, 0, 0).
    bool moneyVideoSucceeds = true;
    // Credited once for each successful cash video, and passed to the callback as the amount won.
    float moneyVideoAmount = 0.5f;
    // Plain videos.
    bool videoWatched = true;
    // Handed to the callback together with videoWatched. The two are not tied, so a test sets both
    // if both matter.
    RedpacketVideoErrorReason videoReason = RedpacketVideoErrorReason::None;
    // When false, plain videos are held until AnswerVideo().
    bool answerVideosAtOnce = true;

    int setupAdsCalls = 0;
    // Counts requests, including those whose video then fails.
    int moneyVideoCalls = 0;
    int videoCalls = 0;
    int nativeAdShows = 0;
    int nativeAdCloses = 0;
    int closeMessages = 0;
    int taskRewards = 0;
    std::vector<RedpacketVideoType> moneyVideoTypes;
    std::vector<RedpacketCardAdType> cardAds;
    // What the script has granted on top of the base manager's own total. GetTotal reports the sum
    // of the two.
    float extraTotal = 0.0f;
    // The task-state answer at start-up.
    bool todayAlreadyTx = false;
    // Passed on as it stands, so a test can supply whatever text it needs.
    std::string taskStateJson;

    void SetupAds() override { ++setupAdsCalls; }
    void ShowMoneyVideoAd(NxaNative::Ads::MoneyChangedDelegate callback, RedpacketVideoType type) override {
        // The request is recorded before the callback runs, so code inside the callback already
        // sees it.
        ++moneyVideoCalls;
        moneyVideoTypes.push_back(type);
        if (!moneyVideoSucceeds) {
            // A failed video leaves the total alone, and the caller gets its answer before this
            // call returns.
            callback(false, 0.0f, 0.0f);
            return;
        }
        // Credited before the callback, so the total passed along includes this video: from 1.0, a
        // video of 0.5 answers with 0.5 and 1.5.
        extraTotal += moneyVideoAmount;
        callback(true, moneyVideoAmount, GetTotal());
    }
    void ShowVideoAd(NxaNative::Ads::VideoCallback callback) override {
        ++videoCalls;
        // There is room for one held video. A second request before AnswerVideo replaces the first
        // callback.
        pendingVideo = std::move(callback);
        if (answerVideosAtOnce) AnswerVideo();
    }
    void AnswerVideo() {
        // Taken out and cleared before it is called. The callback may then ask for another video,
        // and that new request isn't wiped afterwards.
        auto callback = std::move(pendingVideo);
        pendingVideo = nullptr;
        // Does nothing when no video is held, so an extra AnswerVideo is harmless.
        if (callback) callback(videoWatched, videoReason);
    }
    bool HasPendingVideo() const { return static_cast<bool>(pendingVideo); }
    float GetTotal() override { return BaseRPAdManager::GetTotal() + extraTotal; }
    void GetWithDrawTaskState(NxaNative::Ads::WithDrawTaskStateCallback callback) override {
        if (callback) callback(todayAlreadyTx, taskStateJson);
    }
    void ShowHbNativeAd(int) override { ++nativeAdShows; }
    void CloseHbNativeAd() override { ++nativeAdCloses; }
    void ShowCardAd(RedpacketCardAdType type) override { cardAds.push_back(type); }
    void SendHbCloseMessage() override { ++closeMessages; }
    void GetTaskRewardA() override {
        ++taskRewards;
        // Counts the call and then lets the base class do the real work, so the reward is still
        // credited.
        BaseRPAdManager::GetTaskRewardA();
    }
    // Sets the total the service reports, as if it had granted that much.
    void SetTotal(float total) { extraTotal = total - BaseRPAdManager::GetTotal(); }

private:
    // Empty when no plain video is waiting for its answer.
    NxaNative::Ads::VideoCallback pendingVideo;
};

// Stands in for the window layer: remembers what was opened and lets the test collect the
// money window as the player would.
class RecordingWindows : public NxaNative::RedPacket::IRewardWindows {
public:
    // The arguments of one OpenGetMoney call. The callback is kept for CollectMoney to run.
    struct MoneyWindow {
        float current;
        float total;
        std::function<void()> onWindowClose;
        bool showCardAd;
    };
    // The arguments of one OpenGetRedpacket call. Nothing here runs the callback, so the test
    // decides when and how the window ends.
    struct RedpacketWindow {
        std::function<void(bool)> callback;
        std::string name;
        bool isFree;
    };

    // Set to false, each Open method reports failure and adds nothing to the opened list, as if
    // the window layer had refused.
    bool canOpen = true;
    std::vector<MoneyWindow> moneyWindows;
    std::vector<RedpacketWindow> redpacketWindows;
    std::vector<std::string> opened;  // by window name, in order
    // Callbacks of the withdraw and phone draw windows, in call order, for a test to run when it
    // wants them closed.
    std::vector<std::function<void()>> closeCallbacks;
    std::vector<std::string> topMessages;
    std::vector<std::string> sounds;

    bool OpenGetMoney(float current, float total, std::function<void()> onWindowClose, bool showCardAd) override {
        // A refused window's callback is dropped without being called, and the caller learns of it
        // only from the return value.
        if (!canOpen) return false;
        moneyWindows.push_back({current, total, std::move(onWindowClose), showCardAd});
        opened.push_back("UIGetMoney");
        return true;
    }
    bool OpenGetRedpacket(std::function<void(bool)> callback, const std::string& name, bool isFree) override {
        if (!canOpen) return false;
        redpacketWindows.push_back({std::move(callback), name, isFree});
        opened.push_back("UIGetRedpacket");
        return true;
    }
    bool OpenDailyBoard() override { return Open("UIDailyBoard"); }
    bool OpenQuestBoard() override { return Open("UIQuestBoard"); }
    bool OpenWithdraw(std::function<void()> closeCallback) override {
        closeCallbacks.push_back(std::move(closeCallback));
        return Open("UIWithdraw");
    }
    bool OpenDrawPhone(std::function<void()> closeCallback) override {
        closeCallbacks.push_back(std::move(closeCallback));
        return Open("UIRollWnd");
    }
    bool OpenClickHbTips() override { return Open("UIClickHbTips"); }
    void ShowTopMessage(const std::string& text) override { topMessages.push_back(text); }
    void PlaySound(const std::string& name) override { sounds.push_back(name); }

    // The player collects the last money window.
    void CollectMoney() {
        // A failed ASSERT ends only this helper. It also keeps back() from being used on an empty
        // list.
        ASSERT_FALSE(moneyWindows.empty());
        // Copied out first, because closing may open another money window, and growing the vector
        // could move the callback while it runs. The entry stays in the list afterwards.
        auto close = moneyWindows.back().onWindowClose;
        if (close) close();
    }

private:
    // Shared by the windows for which the name is all that gets recorded.
    bool Open(const char* name) {
        if (!canOpen) return false;
        opened.emplace_back(name);
        return true;
    }
};

// A fresh economy for each test: its own settings store, a set clock, a new manager and
// record, the scripted service and the recording window layer.
class EconomyTest : public testing::Test {
protected:
    using Manager = NxaNative::RedPacket::RedpacketManager;

    void SetUp() override {
        app::RunReset();
        engine::WallClock::Set(engine::WallClock::FromLocal(2024, 3, 5, 10, 0, 0));
        NxaNative::RedPacket::RewardService::Install(std::move(ownService_));
        auto recording = std::make_unique<RecordingWindows>();
        windows = recording.get();
        NxaNative::RedPacket::RewardWindows::Install(std::move(recording));
    }
    void TearDown() override { app::RunReset(); }

    static Manager& manager() { return Manager::Instance(); }
    static NxaNative::RedPacket::RedpacketData& data() { return Manager::redpacketData; }

    // A new run of the game: the record comes back from the store, nothing else survives.
    void Restart() {
        // The manager and the record in memory go first, then the store is reopened and the record
        // read from it. Nothing here calls SaveData, so a test saves beforehand what it expects
        // back.
        NxaUtils::Singleton<Manager>::Destroy();
        Manager::redpacketData = {};
        settings.Reopen();
        Manager::AutoInitData();
    }

    static void SetClock(int year, int month, int day, int hour, int minute = 0, int second = 0) {
        engine::WallClock::Set(engine::WallClock::FromLocal(year, month, day, hour, minute, second));
    }

    // Counts the raises of a bus event.
    int* CountEvent(std::string_view name) {
        // Each counter has its own allocation, so its address stays the same when the vector
        // grows. The listener and the test both keep that address.
        counters.push_back(std::make_unique<int>(0));
        int* counter = counters.back().get();
        NxaEvents::GlobalEvent::Addlistener(name, NxaEvents::GlobalDelegate<>(counter, 0, [counter] { ++*counter; }));
        return counter;
    }

    TempSettings settings;
    engine::LogCapture log;
    std::unique_ptr<ScriptedService> ownService_ = std::make_unique<ScriptedService>();
    ScriptedService& service = *ownService_;  // the reward service from SetUp to TearDown, which owns it
    RecordingWindows* windows = nullptr;
    std::vector<std::unique_ptr<int>> counters;
};

}  // namespace economy_test
