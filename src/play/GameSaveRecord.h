#pragma once
// The economy's view of the player's record, read from GameSave.
#include "economy/manager/IPlayerRecord.h"

class GameSaveRecord : public NxaNative::RedPacket::IPlayerRecord {
public:
    int Gold() override;
    int Level() override;
};
