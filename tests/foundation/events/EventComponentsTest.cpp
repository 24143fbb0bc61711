/*
 * Runs event components in an engine sandbox and checks which handlers a global event reaches
 * while objects are enabled, disabled or destroyed, even in the middle of a dispatch. Components
 * subscribe to one shared dispatcher, either under a given event name or under one built from a
 * tag. Handlers append to `calls`, so the tests check order as well as number. The dispatcher
 * outlives a test and is therefore disposed of before and after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/BuildScope.h"
#include "engine/core/GameObject.h"
#include "foundation/events/BhvQuickGlobalEvent.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/events/GlobalEventListener.h"
#include "support/EngineSandbox.h"

namespace {

using NxaEvents::BhvQuickGlobalEvent;
using NxaEvents::CallbackList;
using NxaEvents::GlobalEvent;
using NxaEvents::GlobalEventListener;

class EventComponentsTest : public testing::Test {
protected:
    void SetUp() override { GlobalEvent::Instance().Dispose(); }
    // The sandbox is a member and is destroyed only after TearDown, so it still exists while the
    // dispatcher is emptied.
    void TearDown() override { GlobalEvent::Instance().Dispose(); }

    // A listener on its own object that records `tag` and then runs `then`.
    GlobalEventListener& Listener(const std::string& objectName, const std::string& event,
                                  std::function<void()> then = {}) {
        engine::BuildScope scope;  // the name is set before the listener is enabled, as in a template
        auto& l = engine::GameObject::Create(objectName)->AddComponent<GlobalEventListener>();
        l.EVENT_NAME = event;
        // The name and `then` are captured by value because the handler runs long after this
        // function has returned.
        l.events.AddListener(CallbackList<>::Handler(&l, 0, [this, objectName, then] {
            // Recorded before `then` runs, so a handler that switches off its own object still
            // appears in the list.
            calls.push_back(objectName);
            if (then) then();
        }));
        return l;
    }

    EngineSandbox engine;
    std::vector<std::string> calls;
};

TEST_F(EventComponentsTest, ListenerHearsItsEventOnlyWhileEnabled) {
    GlobalEventListener& l = Listener("home", "OnWindowClose");
    GlobalEvent::Dispatcher("OnWindowClose");
    // An event sent while the object is inactive is lost, not kept for later: three dispatches
    // give two calls. Destroying the object removes the subscription.
    l.gameObject().SetActive(false);
    GlobalEvent::Dispatcher("OnWindowClose");
    l.gameObject().SetActive(true);
    GlobalEvent::Dispatcher("OnWindowClose");
    EXPECT_EQ(calls, (std::vector<std::string>{"home", "home"}));
    engine::DestroyImmediate(&l.gameObject());
    EXPECT_EQ(GlobalEvent::ListenerCount("OnWindowClose"), 0);
}

TEST_F(EventComponentsTest, HandlerDisablingItsOwnObjectMidDispatch) {
    engine::GameObject* first = nullptr;
    // The object exists only once Listener returns, so the handler holds a reference to the
    // pointer, which is filled in before the first dispatch.
    GlobalEventListener& a = Listener("popup", "OnWindowClose", [&first] { first->SetActive(false); });
    first = &a.gameObject();
    Listener("topbar", "OnWindowClose");
    GlobalEvent::Dispatcher("OnWindowClose");
    // A listener that drops out during its own call must not make the dispatch skip the next one.
    // It is missing only from the following dispatch.
    EXPECT_EQ(calls, (std::vector<std::string>{"popup", "topbar"}));
    calls.clear();
    GlobalEvent::Dispatcher("OnWindowClose");
    EXPECT_EQ(calls, (std::vector<std::string>{"topbar"}));
}

TEST_F(EventComponentsTest, HandlerDisablingALaterObjectMidDispatchStillReachesItOnce) {
    engine::GameObject* second = nullptr;
    Listener("popup", "OnWindowClose", [&second] { second->SetActive(false); });
    second = &Listener("topbar", "OnWindowClose").gameObject();
    GlobalEvent::Dispatcher("OnWindowClose");
    // The running dispatch still calls topbar although popup has just disabled it, so handlers
    // must cope with one late call after being disabled.
    EXPECT_EQ(calls, (std::vector<std::string>{"popup", "topbar"}));
    calls.clear();
    GlobalEvent::Dispatcher("OnWindowClose");
    EXPECT_EQ(calls, (std::vector<std::string>{"popup"}));
}

TEST_F(EventComponentsTest, QuickEventsShareATagAndReactToTheirOwnMessages) {
    auto make = [this](const std::string& objectName, const std::string& tag,
                       const std::vector<std::string>& messages) {
        // Holds back enabling until the tag and handlers are in place, since the tag determines
        // the event name to subscribe to.
        engine::BuildScope scope;
        auto& q = engine::GameObject::Create(objectName)->AddComponent<BhvQuickGlobalEvent>();
        q.eventTag = tag;
        for (const std::string& m : messages) {
            BhvQuickGlobalEvent::MsgHandle handle{m, {}};
            handle.events.AddListener(
                CallbackList<>::Handler(&q, 0, [this, objectName, m] { calls.push_back(objectName + ":" + m); }));
            q.msgHandles.push_back(std::move(handle));
        }
        return &q;
    };
    make("shopA", "shop", {"open", "close"});
    BhvQuickGlobalEvent* b = make("shopB", "shop", {"close"});
    make("bag", "bag", {"open"});

    // Both shop components receive this message, but only shopA has an entry for "open". A message
    // without an entry, such as "unknown", is ignored.
    BhvQuickGlobalEvent::Emit("open", "shop");
    BhvQuickGlobalEvent::Emit("close", "shop");
    BhvQuickGlobalEvent::Emit("unknown", "shop");
    BhvQuickGlobalEvent::Emit("open", "bag");
    EXPECT_EQ(calls, (std::vector<std::string>{"shopA:open", "shopA:close", "shopB:close", "bag:open"}));
    // Subscriptions count per component, not per message: shopA has two entries and counts once.
    EXPECT_EQ(GlobalEvent::ListenerCount("_VireoMsg_shop"), 2);

    calls.clear();
    // Switching off the component alone is enough, as its object stays active.
    b->SetEnabled(false);
    BhvQuickGlobalEvent::Emit("close", "shop");
    EXPECT_EQ(calls, (std::vector<std::string>{"shopA:close"}));
}

}  // namespace
