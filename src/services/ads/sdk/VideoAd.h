#pragma once

#include <functional>
#include <memory>

#include "engine/platform/java/JavaProxy.h"

namespace ZOR {

// One placement video of the SDK's mediation ("com.mediation.ZorMediation"). Its events arrive
// on the main thread; once the VideoAd is gone, late events are dropped.
class VideoAd {
public:
    struct Events {
        std::function<void()> onStart, onPlayable, onClick, onClose, onCompleted;
        std::function<void(bool successfulView, bool callToActionClicked)> onEnd;
        std::function<void(int errorCode)> onError;
    };

    explicit VideoAd(int pid);
    void LoadAd();
    void PlayAdVideo();
    bool IsAdPlayable();
    int pid() const { return pid_; }
    Events& events() { return *events_; }

private:
    int pid_;
    std::shared_ptr<Events> events_ = std::make_shared<Events>();
    engine::java::JavaProxy listener_;
};

}  // namespace ZOR
