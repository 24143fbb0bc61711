#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/events/IMessageReceiver.h"

namespace NxaEvents {

// Message names bound to member functions of Self, so a component handles "OnIdleEnter" just by
// naming a method:
//   class Hero : public engine::Copyable<Hero>, public MessageHandlers<Hero> {
//       Hero() { OnMessage("OnIdleEnter", &Hero::OnIdleEnter); }
//   };
// Member pointers survive copying, so copies made from templates keep their handlers.
template <class Self>
class MessageHandlers : public IMessageReceiver {
public:
    using Member = void (Self::*)();

    bool ReceiveMessage(std::string_view message) override {
        bool handled = false;
        for (const auto& [name, member] : handlers_) {
            if (name != message) continue;
            (static_cast<Self*>(this)->*member)();
            handled = true;
        }
        return handled;
    }

protected:
    void OnMessage(std::string name, Member member) { handlers_.emplace_back(std::move(name), member); }

private:
    std::vector<std::pair<std::string, Member>> handlers_;
};

}  // namespace NxaEvents
