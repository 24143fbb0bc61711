#include "economy/windows/WindowClosing.h"

#include "foundation/events/GlobalEvent.h"
#include "foundation/events/GlobalEvents.h"

namespace NxaNative::RedPacket {

void WindowClosing::Run(const Play& playClose, const std::function<void()>& onWindowClose) {
    NxaEvents::GlobalEvent::Dispatcher(NxaEvents::GlobalEvents::OnWindowClose);
    auto then = [callback = onWindowClose] {
        if (callback) callback();
    };
    if (playClose) {
        playClose(then);
    } else {
        then();
    }
}

}  // namespace NxaNative::RedPacket
