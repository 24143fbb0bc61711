// Stored JSON records as the settings store may hold them: the player's record, the economy's
// and the wallet's. Whatever reads must write a text that reads back to the same record.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzQuiet.h"
#include "economy/data/RedpacketData.h"
#include "economy/wechat/WeChatData.h"
#include "engine/store/IntFloorClamp.h"
#include "engine/store/Json.h"
#include "play/GameSave.h"

namespace {

template <class T>
void RoundTrip(std::string_view text) {
    auto record = engine::Json::FromJson<T>(text, "fuzz");
    if (!record) return;
    engine::IntFloorClamp fit("fuzz");
    record->Members(fit);
    const std::string written = engine::Json::ToJson(*record);
    const auto back = engine::Json::FromJson<T>(written, "fuzz");
    if (!back || engine::Json::ToJson(*back) != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzQuiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RoundTrip<GameSave::SaveData>(text);
    RoundTrip<NxaNative::RedPacket::RedpacketData>(text);
    RoundTrip<NxaNative::Ads::WeChatData>(text);
    return 0;
}
