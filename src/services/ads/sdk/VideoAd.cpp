/*
 * Connects one placement's Java video events to the C++ handlers in Events. The constructor builds
 * a listener proxy and registers it under the placement id; load, show and availability calls then
 * use the same id. Each event is read on the calling thread, queued on Loom and delivered on the
 * main thread.
 */
#include "services/ads/sdk/VideoAd.h"

#include "engine/platform/java/JavaBridge.h"
#include "engine/platform/java/JavaVm.h"
#include "services/ads/sdk/Loom.h"
#include "services/ads/sdk/ZorVideoBridge.h"

namespace ZOR {
namespace {

using engine::java::JavaBridge;
using engine::java::JavaProxy;
using engine::java::JavaValue;
using Args = std::vector<JavaValue>;
using Events = VideoAd::Events;

// Reads on the Java thread, raises on the main thread if the VideoAd still exists.
JavaProxy::Method Raise(const std::shared_ptr<Events>& events,
                        std::function<std::function<void(Events&)>(const Args&)> read) {
    // Held weakly so that neither the proxy nor a queued event keeps Events alive after its
    // VideoAd is gone.
    std::weak_ptr<Events> weak = events;
    return [weak, read = std::move(read)](const Args& args) {
        // read(args) runs here, before queueing, so the Java objects are queried during the
        // callback and only plain values cross to the main thread.
        Loom::QueueOnMainThread([weak, raise = read(args)] {
            // The locked pointer keeps Events alive for the whole handler, even if the handler
            // destroys the VideoAd.
            if (auto live = weak.lock()) raise(*live);
        });
    };
}

// The handler is looked up when the event is delivered, so one assigned after construction is
// still found, and an empty one is skipped.
JavaProxy::Method Plain(const std::shared_ptr<Events>& events, std::function<void()> Events::*member) {
    return Raise(events, [member](const Args&) {
        return [member](Events& e) {
            if (e.*member) (e.*member)();
        };
    });
}

}  // namespace

VideoAd::VideoAd(int pid) : pid_(pid) {
    // Without a Java VM nothing is registered or initialised, and listener_ stays empty.
    if (!engine::java::JavaVm::IsRunning()) return;
    listener_ = JavaProxy(
        "com.zor.VideoListener",
        {{"onStart", Plain(events_, &Events::onStart)},
         {"onPlayable", Plain(events_, &Events::onPlayable)},
         {"onClick", Plain(events_, &Events::onClick)},
         {"onClose", Plain(events_, &Events::onClose)},
         {"onCompleted", Plain(events_, &Events::onCompleted)},
         {"onEnd", Raise(events_,
                         [](const Args& a) {
                             const auto result = a.empty() ? engine::java::JavaRef() : a[0].AsObject();
                             const bool watched = JavaBridge::Call(result, "isSuccessfulView", "()Z").AsBool();
                             const bool clicked = JavaBridge::Call(result, "isCallToActionClicked", "()Z").AsBool();
                             return std::function<void(Events&)>([watched, clicked](Events& e) {
                                 if (e.onEnd) e.onEnd(watched, clicked);
                             });
                         })},
         {"onError", Raise(events_, [](const Args& a) {
              const auto error = a.empty() ? engine::java::JavaRef() : a[0].AsObject();
              // -1 is the fallback for an answer that holds no integer.
              const int code = JavaBridge::Call(error, "getErrorCode", "()I").AsInt(-1);
              return std::function<void(Events&)>([code](Events& e) {
                  if (e.onError) e.onError(code);
              });
          })}});
    // Registered before Init so that events raised during initialisation have a listener.
    ZorVideoBridge::RegisterListener(pid_, listener_.object());
    ZorVideoBridge::Init(pid_);
}

void VideoAd::LoadAd() { ZorVideoBridge::Load(pid_); }
// Does not check availability itself; IsAdPlayable answers that.
void VideoAd::PlayAdVideo() { ZorVideoBridge::Show(pid_); }
bool VideoAd::IsAdPlayable() { return ZorVideoBridge::IsAvailable(pid_); }

}  // namespace ZOR
