#pragma once

#include <functional>
#include <string>

namespace ZOR {

// The money SDK as the game calls it. Calls go to ZorRewardBridge::Instance(); the SDK's answers
// come back through the callbacks below, always on the main thread (the bridge queues them on
// Loom). Each callback is a single slot: the last assignment wins.
class ZorHB {
public:
    static inline std::function<void(double cur, double total, bool fromVideo)> MoneyChanged;
    static inline std::function<void(int curCoinsn, int curNumber, int totalCoins, int totalNumber)> CoinsChanged;
    static inline std::function<void()> NoMoneyCallback;
    static inline std::function<void()> WxTxSuccessCallback;
    static inline std::function<void()> VideoForOthersSuccessCallback;
    static inline std::function<void()> VideoForOthersErrorCallback;
    static inline std::function<void()> VideoForOthersSkipCallback;
    static inline std::function<void(const std::string& msg)> WxTxFailCallback;
    static inline std::function<void(bool todayAlready, const std::string& taskJsonArrayStr)> TxTaskStateCallback;
    static inline std::function<void(const std::string& url, const std::string& name, int coins, int number)>
        LoginSuccessCallBack;
    static inline std::function<void()> LoginFailCallBack;
    static inline std::function<void()> LoginExitCallBack;
    static inline std::function<void(const std::string&)> TxRecordCallback;

    static void Init();
    static void LoadAds();
    static bool IsHbAvailable();
    static double GetTotal();
    static void PlayVideoAd();
    static void PlayHbVideoAd();
    static void PlayVideoAdForOthers();
    static void GetHb(bool fromVideo);
    static void HbClose();
    static void ShowHbNativeAd(int margin);
    static void CloseHbNativeAd();
    static void ShowLevelNativeAd();
    static void CloseLevelNativeAd();
    static void ShowCardAd(int type);
    static void ShowBanner();
    static void ShowSplash();
    static std::string GetUid();
    static void RequestPermissions();
    static void WxLogin();
    static void WxTx(int amount, int type);
    static void GetTxTaskState();
    static void GetTaskReward(int taskCode, int param, bool isDouble);
    static void GetTaskRewardA();
    static int GetCoins();
    static int GetAmount();
    static int GetYsdkSwitch();
    // The last call above threw inside the SDK (or found none); its answer is not the SDK's.
    static bool LastCallFailed();

    // Forgets every callback (a service going away; tests).
    static void ResetCallbacks();

    // The bridges' side, main thread: log the SDK's answer and raise its callback.
    static void RaiseMoneyChanged(double cur, double total, bool fromVideo);
    static void RaiseNoMoney();
    static void RaiseVideoForOthers(const char* outcome);
    static void RaiseLogin(const char* outcome, const std::string& url, const std::string& name, int coins, int number);
    static void RaiseWxTx(bool success, const std::string& msg);
    static void RaiseTxTaskState(bool todayAlready, const std::string& taskJsonArrayStr);
};

}  // namespace ZOR
