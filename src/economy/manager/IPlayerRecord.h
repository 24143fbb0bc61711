#pragma once

namespace NxaNative::RedPacket {

// What the economy reads of the player's record (level play's): the gold the lottery counts and
// the level that decides the red packet's native ad.
class IPlayerRecord {
public:
    virtual ~IPlayerRecord() = default;

    virtual int Gold() = 0;
    virtual int Level() = 0;
};

}  // namespace NxaNative::RedPacket
