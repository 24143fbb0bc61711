/*
 * Turns reward calls into Java calls on the SDK's manager object and brings the SDK's answers back
 * to ZorHB. Plain calls go through Call, which fetches the manager and logs changed answers, while
 * requests answered later go through Ask, which announces the expected answer first. Listener
 * methods built with Later queue a ZorHB Raise function on Loom. Init has to run before money,
 * video or login answers can arrive; the withdrawal and task listeners are made on first use.
 */
#include "services/ads/sdk/JavaZorRewardBridge.h"

#include <fmt/format.h>

#include "engine/core/AwaitedAnswers.h"
#include "engine/core/Log.h"
#include "engine/platform/java/JavaBridge.h"
#include "services/ads/sdk/Loom.h"
#include "services/ads/sdk/ZorHB.h"

namespace ZOR {
namespace {

using engine::java::JavaBridge;
using engine::java::JavaProxy;
using engine::java::JavaValue;
using Args = std::vector<JavaValue>;

// An index past the end gives a default JavaValue, so a listener called with fewer arguments than
// expected does not read outside the vector.
JavaValue Arg(const Args& args, size_t i) { return i < args.size() ? args[i] : JavaValue(); }

// A listener method whose answer is queued for the main thread; the awaited answer has come.
JavaProxy::Method Later(std::function<void(const Args&)> raise) {
    // The queued action runs after the listener has returned, so it holds its own copy of the
    // arguments. The handler is copied too, because the same listener may fire again.
    return [raise = std::move(raise)](const Args& args) {
        Loom::QueueOnMainThread([raise, args] { raise(args); });
        engine::AwaitedAnswers::Arrived();
    };
}

// Only the pointer is captured, so the outcome text must outlive the listener; the string literals
// passed in Init do.
JavaProxy::Method VideoOutcome(const char* outcome) {
    return Later([outcome](const Args&) { ZorHB::RaiseVideoForOthers(outcome); });
}

// All four arguments are read for every outcome, but RaiseLogin uses them only for onSuccess.
JavaProxy::Method LoginOutcome(const char* outcome) {
    return Later([outcome](const Args& a) {
        ZorHB::RaiseLogin(outcome, Arg(a, 0).AsString(), Arg(a, 1).AsString(), Arg(a, 2).AsInt(), Arg(a, 3).AsInt());
    });
}

}  // namespace

const engine::java::JavaRef& JavaZorRewardBridge::Manager() {
    // A lookup that gives no object leaves manager_ empty, so the next call tries again.
    if (!manager_)
        manager_ = JavaBridge::CallStatic(kManagerClass, "getInstance", "()Lcom/tovo/MoneyAdsManager;").AsObject();
    return manager_;
}

JavaValue JavaZorRewardBridge::Call(const char* method, const char* signature, const Args& args) {
    JavaValue answer = JavaBridge::Call(Manager(), method, signature, args);
    if (!answer.IsNull()) LogAnswer(method, answer);
    return answer;
}

void JavaZorRewardBridge::Ask(const char* method, const char* signature, const Args& args) {
    // Expected before the call: the SDK may answer on its thread before the call returns.
    engine::AwaitedAnswers::Expect();
    Call(method, signature, args);
}

// Answers are compared as text, with doubles cut to two decimals: a total of 1.231 followed by
// 1.234 reads "1.23" both times and is logged once.
void JavaZorRewardBridge::LogAnswer(const char* method, const JavaValue& answer) {
    std::string text;
    const auto& v = answer.storage();
    if (const auto* b = std::get_if<bool>(&v)) text = *b ? "true" : "false";
    if (const auto* i = std::get_if<std::int32_t>(&v)) text = std::to_string(*i);
    if (const auto* d = std::get_if<double>(&v)) text = fmt::format("{:.2f}", *d);
    // The quotes keep an empty string answer from looking like a type that has no text, which the
    // next line skips.
    if (const auto* s = std::get_if<std::string>(&v)) text = "\"" + *s + "\"";
    if (text.empty()) return;
    {
        std::lock_guard lock(answersMutex_);
        // A method seen for the first time gets an empty entry, which never equals the non-empty
        // text, so its first answer is logged.
        std::string& last = answers_[method];
        if (last == text) return;
        last = text;
    }
    engine::Log::Info("SDK {}: {}", method, text);
}

void JavaZorRewardBridge::Init() {
    moneyListener_ =
        JavaProxy("com.tovo.IMoneyChangedListener",
                  {{"onMoneyChanged", Later([](const Args& a) {
                        ZorHB::RaiseMoneyChanged(Arg(a, 0).AsDouble(), Arg(a, 1).AsDouble(), Arg(a, 2).AsBool());
                    })},
                   {"onNoMoneyClose", Later([](const Args&) { ZorHB::RaiseNoMoney(); })}});
    coinsVideoListener_ = JavaProxy("com.tovo.IVideoListenerForCoins", {{"onSuccess", VideoOutcome("onSuccess")},
                                                                        {"onError", VideoOutcome("onError")},
                                                                        {"onSkip", VideoOutcome("onSkip")}});
    loginCallback_ = JavaProxy("com.tovo.ILoginCallBack", {{"onSuccess", LoginOutcome("onSuccess")},
                                                           {"onFail", LoginOutcome("onFail")},
                                                           {"onExit", LoginOutcome("onExit")}});
    // The listeners are registered before initAds, so an event raised while the ads start already
    // has somewhere to go.
    Call("setMoneyChangedListener", "(Lcom/tovo/IMoneyChangedListener;)V", {moneyListener_.object()});
    Call("setVideoListenerForCoins", "(Lcom/tovo/IVideoListenerForCoins;)V", {coinsVideoListener_.object()});
    Call("setLoginCallback", "(Lcom/tovo/ILoginCallBack;)V", {loginCallback_.object()});
    Call("initAds", "()V");
}

// One proxy serves every withdrawal, so an answer does not tell which request it belongs to. An
// amount of 150 fen asks for 1.50 yuan.
void JavaZorRewardBridge::WxTx(int amount, int type) {
    if (!wxtxCallback_.object())
        wxtxCallback_ =
            JavaProxy("com.tovo.IWxtxCallBack",
                      {{"onSuccess", Later([](const Args&) { ZorHB::RaiseWxTx(true, {}); })},
                       {"onFail", Later([](const Args& a) { ZorHB::RaiseWxTx(false, Arg(a, 0).AsString()); })}});
    Ask("wxtx", "(IILcom/tovo/IWxtxCallBack;)V", {amount, type, wxtxCallback_.object()});
}

void JavaZorRewardBridge::GetTxTaskState() {
    if (!taskCallback_.object())
        taskCallback_ = JavaProxy("com.tovo.ITxTaskStateCallBack", {{"onTaskCallBack", Later([](const Args& a) {
                                                                         ZorHB::RaiseTxTaskState(Arg(a, 0).AsBool(),
                                                                                                 Arg(a, 1).AsString());
                                                                     })}});
    Ask("getTxTaskState", "(Lcom/tovo/ITxTaskStateCallBack;)V", {taskCallback_.object()});
}

}  // namespace ZOR
