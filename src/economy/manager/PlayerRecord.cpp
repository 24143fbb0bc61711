/*
 * Keeps the economy's one player record in a seam: Install swaps a record in and returns the
 * previous one, and the default answers 0 to both reads.
 */
#include "economy/manager/PlayerRecord.h"

#include "engine/core/Seam.h"

namespace NxaNative::RedPacket {
namespace {

class NewPlayerRecord : public IPlayerRecord {
public:
    int Gold() override { return 0; }
    int Level() override { return 0; }
};

using Slot = engine::Seam<IPlayerRecord, NewPlayerRecord>;

}  // namespace

IPlayerRecord& PlayerRecord::Instance() { return Slot::Current(); }

std::unique_ptr<IPlayerRecord> PlayerRecord::Install(std::unique_ptr<IPlayerRecord> record) {
    return Slot::Install(std::move(record));
}

}  // namespace NxaNative::RedPacket
