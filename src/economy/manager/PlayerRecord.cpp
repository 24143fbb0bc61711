#include "economy/manager/PlayerRecord.h"

namespace NxaNative::RedPacket {
namespace {

class NewPlayerRecord : public IPlayerRecord {
public:
    int Gold() override { return 0; }
    int Level() override { return 0; }
};

std::unique_ptr<IPlayerRecord>& Current() {
    static std::unique_ptr<IPlayerRecord> current = std::make_unique<NewPlayerRecord>();
    return current;
}

}  // namespace

IPlayerRecord& PlayerRecord::Instance() { return *Current(); }

std::unique_ptr<IPlayerRecord> PlayerRecord::Install(std::unique_ptr<IPlayerRecord> record) {
    if (!record) record = std::make_unique<NewPlayerRecord>();
    std::swap(Current(), record);
    return record;
}

}  // namespace NxaNative::RedPacket
