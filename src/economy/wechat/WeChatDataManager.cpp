#include "economy/wechat/WeChatDataManager.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/Json.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoredRecord.h"

namespace NxaNative::Ads {

void WeChatDataManager::Init() {
    auto& store = engine::SettingsStore::Shared();
    if (auto loaded = engine::StoredRecord::Load<WeChatData>(store, kStoreKey)) weChatData = std::move(*loaded);
}

void WeChatDataManager::SaveData() {
    engine::SettingsStore::Shared().SetString(kStoreKey, engine::Json::ToJson(weChatData));
}

bool WeChatDataManager::ReplaceMissions(std::string_view json) {
    // The local service answers with no text at all; that is not worth an error line.
    if (json.empty()) return false;
    const auto object = engine::Json::ParseObject(json, "withdraw missions");
    if (!object) return false;
    const auto datas = object->find("datas");
    std::vector<WithDrawJsonMissionData> missions;
    if (datas == object->end() || !engine::JsonField<std::vector<WithDrawJsonMissionData>>::Read(*datas, missions)) {
        engine::Log::Error("withdraw missions: no task list in {}", json);
        return false;
    }
    withDrawMissionData.datas = std::move(missions);
    return true;
}

}  // namespace NxaNative::Ads
