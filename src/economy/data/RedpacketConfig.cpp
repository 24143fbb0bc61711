#include "economy/data/RedpacketConfig.h"

#include "engine/store/SettingsStore.h"

namespace NxaNative::RedPacket {

std::string RedpacketConfig::URL_Privacy_Policy() {
    return engine::SettingsStore::Shared().GetString(kPrivacyPolicyKey, kDefaultPrivacyPolicy);
}

std::string RedpacketConfig::URL_User_Agreement() {
    return engine::SettingsStore::Shared().GetString(kUserAgreementKey, kDefaultUserAgreement);
}

}  // namespace NxaNative::RedPacket
