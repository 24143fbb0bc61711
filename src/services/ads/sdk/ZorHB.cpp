/*
 * Forwards reward calls to the bridge and passes the SDK's answers on to the callbacks held in
 * ZorHB's static members. A bridge reports an answer through one of the Raise functions, which
 * logs it and then runs the matching callback on the calling thread. JavaZorRewardBridge makes
 * those calls from actions queued on Loom, which is what puts the callbacks on the main thread. A
 * callback has to be set before its answer is raised, since answers are not kept for later.
 */
#include "services/ads/sdk/ZorHB.h"

#include <string_view>

#include "engine/core/Log.h"
#include "services/ads/sdk/ZorRewardBridge.h"

namespace ZOR {
namespace {

IZorRewardBridge& Bridge() { return ZorRewardBridge::Instance(); }

// An empty callback is skipped, so an answer nobody listens for, such as one arriving after
// ResetCallbacks, ends with its log line.
template <class F, class... A>
void Raise(const F& callback, A&&... args) {
    if (callback) callback(std::forward<A>(args)...);
}

}  // namespace

void ZorHB::Init() { Bridge().Init(); }
void ZorHB::LoadAds() { Bridge().LoadAds(); }
bool ZorHB::IsHbAvailable() { return Bridge().IsHbAvailable(); }
double ZorHB::GetTotal() { return Bridge().GetTotal(); }
void ZorHB::PlayVideoAd() { Bridge().PlayVideoAd(); }
void ZorHB::PlayHbVideoAd() { Bridge().PlayHbVideoAd(); }
void ZorHB::PlayVideoAdForOthers() { Bridge().PlayVideoAdForOthers(); }
void ZorHB::GetHb(bool fromVideo) { Bridge().GetHb(fromVideo); }
void ZorHB::HbClose() { Bridge().HbClose(); }
void ZorHB::ShowHbNativeAd(int margin) { Bridge().ShowHbNativeAd(margin); }
void ZorHB::CloseHbNativeAd() { Bridge().CloseHbNativeAd(); }
void ZorHB::ShowLevelNativeAd() { Bridge().ShowLevelNativeAd(); }
void ZorHB::CloseLevelNativeAd() { Bridge().CloseLevelNativeAd(); }
void ZorHB::ShowCardAd(int type) { Bridge().ShowCardAd(type); }
void ZorHB::ShowBanner() { Bridge().ShowBanner(); }
void ZorHB::ShowSplash() { Bridge().ShowSplash(); }
std::string ZorHB::GetUid() { return Bridge().GetUid(); }
void ZorHB::RequestPermissions() { Bridge().RequestPermissions(); }
void ZorHB::WxLogin() { Bridge().WxLogin(); }
void ZorHB::WxTx(int amount, int type) { Bridge().WxTx(amount, type); }
void ZorHB::GetTxTaskState() { Bridge().GetTxTaskState(); }
void ZorHB::GetTaskReward(int taskCode, int param, bool isDouble) { Bridge().GetTaskReward(taskCode, param, isDouble); }
void ZorHB::GetTaskRewardA() { Bridge().GetTaskRewardA(); }
int ZorHB::GetCoins() { return Bridge().GetCoins(); }
int ZorHB::GetAmount() { return Bridge().GetAmount(); }
int ZorHB::GetYsdkSwitch() { return Bridge().GetYsdkSwitch(); }
// Ask this right after the call in question and on the same thread, because another bridge call in
// between replaces the result.
bool ZorHB::LastCallFailed() { return Bridge().LastCallFailed(); }

// Clears only the callbacks: the bridge and its registered listeners stay as they are, so
// callbacks set afterwards receive answers without another Init.
void ZorHB::ResetCallbacks() {
    MoneyChanged = nullptr;
    CoinsChanged = nullptr;
    NoMoneyCallback = nullptr;
    WxTxSuccessCallback = nullptr;
    VideoForOthersSuccessCallback = nullptr;
    VideoForOthersErrorCallback = nullptr;
    VideoForOthersSkipCallback = nullptr;
    WxTxFailCallback = nullptr;
    TxTaskStateCallback = nullptr;
    LoginSuccessCallBack = nullptr;
    LoginFailCallBack = nullptr;
    LoginExitCallBack = nullptr;
    TxRecordCallback = nullptr;
}

void ZorHB::RaiseMoneyChanged(double cur, double total, bool fromVideo) {
    // Rounding affects the log only: a cur of 0.348 is logged as 0.35 but reaches the callback as
    // 0.348.
    engine::Log::Info("SDK onMoneyChanged: {:.2f} yuan, total {:.2f}, fromVideo {}", cur, total, fromVideo);
    Raise(MoneyChanged, cur, total, fromVideo);
}

void ZorHB::RaiseNoMoney() {
    engine::Log::Info("SDK onNoMoneyClose: the video ended without reward");
    Raise(NoMoneyCallback);
}

void ZorHB::RaiseVideoForOthers(const char* outcome) {
    engine::Log::Info("SDK video for others: {}", outcome);
    // The string_view makes the comparisons below look at the characters; comparing the raw
    // pointers would compare addresses. The names must match those the bridge passes, and an
    // outcome matching none of them is logged without running a callback.
    const std::string_view o(outcome);
    if (o == "onSuccess") Raise(VideoForOthersSuccessCallback);
    if (o == "onError") Raise(VideoForOthersErrorCallback);
    if (o == "onSkip") Raise(VideoForOthersSkipCallback);
}

void ZorHB::RaiseLogin(const char* outcome, const std::string& url, const std::string& name, int coins, int number) {
    engine::Log::Info("SDK login: {}", outcome);
    const std::string_view o(outcome);
    // Only a successful login hands on the url, name and numbers; the other two outcomes run their
    // callbacks without arguments.
    if (o == "onSuccess") Raise(LoginSuccessCallBack, url, name, coins, number);
    if (o == "onFail") Raise(LoginFailCallBack);
    if (o == "onExit") Raise(LoginExitCallBack);
}

// The message goes to the failure callback alone and is ignored on success, where the Java bridge
// passes an empty one.
void ZorHB::RaiseWxTx(bool success, const std::string& msg) {
    engine::Log::Info("SDK withdrawal: {}", success ? "onSuccess" : "onFail");
    if (success) {
        Raise(WxTxSuccessCallback);
    } else {
        Raise(WxTxFailCallback, msg);
    }
}

void ZorHB::RaiseTxTaskState(bool todayAlready, const std::string& taskJsonArrayStr) {
    // Logs the length instead of the task text, counted in bytes: "[]" gives 2, and a three-byte
    // UTF-8 character adds 3. The callback gets the text unparsed.
    engine::Log::Info("SDK withdrawal tasks: today {}, {} characters", todayAlready, taskJsonArrayStr.size());
    Raise(TxTaskStateCallback, todayAlready, taskJsonArrayStr);
}

}  // namespace ZOR
