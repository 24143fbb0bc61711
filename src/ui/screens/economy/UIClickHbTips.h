#pragma once
// The rapid-tap tips window over its rules: a short note with a native ad under it and one
// button that punches and closes it.
#include "engine/core/Component.h"

namespace engine {
class Transform;
}
namespace NxaNative::RedPacket {
class ClickHbTipsLogic;
}

class UIClickHbTips : public engine::Component {
public:
    void Init();
    void OnClickClose(engine::Transform* trans);

    NxaNative::RedPacket::ClickHbTipsLogic& logic();

protected:
    void Awake() override;
};
