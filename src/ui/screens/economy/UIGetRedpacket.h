#pragma once
// The red packet offer over its rules: the packet's name, an open button (free or by video) and
// the close cross the rules show or hide.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace NxaNative::RedPacket {

class GetRedpacketLogic;

class UIGetRedpacket : public engine::Component {
public:
    engine::Handle<engine::Text> redpacketNameText;
    // Under the open button: how the packet opens.
    engine::Handle<engine::Text> openHintText;

    void Init(std::function<void(bool)> callback, const std::string& redPacketName, bool isFreeOpen);
    void OnClickOpenHB();
    void OnClickX();

    GetRedpacketLogic& logic();

protected:
    void Awake() override;
};

}  // namespace NxaNative::RedPacket
