#pragma once

#include <memory>

#include "economy/manager/IPlayerRecord.h"

namespace NxaNative::RedPacket {

// The player's record as the economy reads it, through the one installed. Level play keeps the
// record and lies above the economy, so its side is installed at start-up
// (GameSeams::InstallReal); until then the record reads as a new player's: no gold, level 0.
class PlayerRecord {
public:
    static IPlayerRecord& Instance();
    // nullptr puts the new-player default back. Returns the previous one.
    static std::unique_ptr<IPlayerRecord> Install(std::unique_ptr<IPlayerRecord> record);
};

}  // namespace NxaNative::RedPacket
