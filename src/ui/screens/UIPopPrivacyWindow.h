#pragma once
// The consent window of the first run: agree or refuse, and links to the two documents.
#include <functional>
#include <string>

#include "economy/data/RedpacketConfig.h"
#include "engine/core/Component.h"

class UIPopPrivacyWindow : public engine::Component {
public:
    static constexpr const char* kAgreeKey = "agree";
    // The loader copies the economy configuration's links in; until then its built-in ones, so no
    // window ever opens another document.
    static inline std::string URL_Privacy_Policy = NxaNative::RedPacket::RedpacketConfig::kDefaultPrivacyPolicy;
    static inline std::string URL_User_Agreement = NxaNative::RedPacket::RedpacketConfig::kDefaultUserAgreement;

    std::function<void(bool)> onWindowClose;

    // Consent was given on an earlier run (settings "agree" is 1).
    static bool HasAgree();
    static void SetPrivacyPolicyURL(const std::string& url) { URL_Privacy_Policy = url; }
    static void SetUserAgreementURL(const std::string& url) { URL_User_Agreement = url; }

    void Init(std::function<void(bool)> onClose);
    // "agreement", "privacy", "agree", "cancel".
    void OnButtonDown(const std::string& type);
    // The callback hears the answer once the closing animation ends.
    void Close(bool result);
};
