#pragma once

#include "engine/core/Component.h"

// Placed in a scene for testing the reward layer: registers the console words "video" and
// "money", which start the red packet manager's cash flows directly, without the conditions the
// game normally puts in front of them.
class DebugLogCommand : public engine::Component {
public:
    // "video": the video cash flow; its close writes "成功！GetRedpacket！" to the log.
    static void GetRedpacket();
    // "money": the free cash flow; its close writes "成功！GetMoney！" to the log.
    static void GetMoney();

protected:
    void OnEnable() override;

private:
    bool registered_ = false;
};
