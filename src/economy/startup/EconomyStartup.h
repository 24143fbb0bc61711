#pragma once

namespace NxaNative::RedPacket {

// The economy's part of the application start-up, run once before the first scene: the record
// with its daily reset and service subscriptions, the lottery tables, the wallet account.
class EconomyStartup {
public:
    static void OnApplicationStart();
};

}  // namespace NxaNative::RedPacket
