#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/java/JavaBridge.h"
#include "engine/platform/java/JavaProxy.h"
#include "engine/platform/java/JavaRef.h"
#include "engine/platform/java/JavaValue.h"
#include "services/ads/sdk/IZorRewardBridge.h"

namespace ZOR {

// The money SDK through the Java bridge: calls on com.tovo.MoneyAdsManager.getInstance(); its
// listeners are proxies that only queue the answer on Loom, so ZorHB's callbacks run on the
// main thread. A Java exception is logged by the bridge and the call answers 0, false or "".
class JavaZorRewardBridge : public IZorRewardBridge {
public:
    // Dotted form for the class lookup; the JNI signatures spell the same class with slashes.
    static constexpr const char* kManagerClass = "com.tovo.MoneyAdsManager";

    void Init() override;
    void LoadAds() override { Call("loadAds", "()V"); }
    bool IsHbAvailable() override { return Call("isHbAvailable", "()Z").AsBool(); }
    double GetTotal() override { return Call("getTotalMoney", "()D").AsDouble(); }
    // The calls the SDK answers later through a listener: the answer is awaited.
    void PlayVideoAd() override { Ask("playVideoAd", "()V"); }
    void PlayHbVideoAd() override { Ask("playVideoAd", "(Z)V", {true}); }
    void PlayVideoAdForOthers() override { Ask("playVideoAdForCoins", "()V"); }
    void GetHb(bool fromVideo) override { Ask("getHb", "(Z)V", {fromVideo}); }
    void HbClose() override { Call("closeEvent", "()V"); }
    void ShowHbNativeAd(int margin) override { Call("showHbNativeAd", "(I)V", {margin}); }
    void CloseHbNativeAd() override { Call("closeHbNativeAd", "()V"); }
    void ShowLevelNativeAd() override { Call("showLevelNativeAd", "()V"); }
    void CloseLevelNativeAd() override { Call("closeLevelNativeAd", "()V"); }
    void ShowCardAd(int type) override { Call("showCardAd", "(I)V", {type}); }
    void ShowBanner() override { Call("loadBanner", "()V"); }
    void ShowSplash() override { Call("showSplashAd", "()V"); }
    std::string GetUid() override { return Call("getUid", "()Ljava/lang/String;").AsString(); }
    void RequestPermissions() override { Call("requestPermissions", "()V"); }
    void WxLogin() override { Ask("login", "()V"); }
    void WxTx(int amount, int type) override;
    void GetTxTaskState() override;
    void GetTaskReward(int taskCode, int param, bool isDouble) override {
        Call("getTaskReward", "(IIZ)V", {taskCode, param, isDouble});
    }
    void GetTaskRewardA() override { Ask("getTaskRewardA", "()V"); }
    int GetCoins() override { return Call("getCoins", "()I").AsInt(); }
    int GetAmount() override { return Call("getAmount", "()I").AsInt(); }
    int GetYsdkSwitch() override { return Call("getYsdkSwitch", "()I").AsInt(); }
    bool LastCallFailed() override { return engine::java::JavaBridge::LastCallFailed(); }

private:
    engine::java::JavaValue Call(const char* method, const char* signature,
                                 const std::vector<engine::java::JavaValue>& args = {});
    // A call whose answer comes later through a listener (engine::AwaitedAnswers).
    void Ask(const char* method, const char* signature, const std::vector<engine::java::JavaValue>& args = {});
    const engine::java::JavaRef& Manager();

    // Logs an answer of the SDK the first time and whenever it changes.
    void LogAnswer(const char* method, const engine::java::JavaValue& answer);

    // Guards answers_ only, not the manager or the proxies.
    std::mutex answersMutex_;
    // Last logged text by Java method name; overloads of one name share an entry.
    std::map<std::string, std::string> answers_;
    engine::java::JavaRef manager_;
    engine::java::JavaProxy moneyListener_;
    engine::java::JavaProxy coinsVideoListener_;
    engine::java::JavaProxy loginCallback_;
    // Empty until the first WxTx, unlike the three listeners above, which Init fills.
    engine::java::JavaProxy wxtxCallback_;
    engine::java::JavaProxy taskCallback_;
};

}  // namespace ZOR
