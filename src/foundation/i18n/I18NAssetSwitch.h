#pragma once
// What the localized image, sprite and sound source share: on first enable they bind their
// target, then refresh on every enable and every language change.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "foundation/i18n/LanguageCode.h"

namespace NxaUtils::I18n {

class I18NAssetSwitch : public engine::Component {
protected:
    void OnEnable() override;
    void OnDestroy() override;

    // Called once, before the first refresh.
    virtual void _bind() = 0;
    virtual void Refresh() = 0;

    // The entry of the current language, else `fallback`.
    template <class Entry, class Item>
    static std::shared_ptr<const Item> ForLanguage(const std::vector<Entry>& entries,
                                                   std::shared_ptr<const Item> Entry::*item, LanguageCode language,
                                                   std::shared_ptr<const Item> fallback) {
        for (const Entry& e : entries)
            if (e.language == language) return e.*item;
        return fallback;
    }

private:
    bool _initialized = false;
    std::optional<engine::Signal<LanguageCode>::Id> _onLanguage;
};

}  // namespace NxaUtils::I18n
