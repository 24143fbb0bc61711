#pragma once
// Runs a callback after every language change while its object lives: for gallery demos whose
// text is not a label's own (a typewriter types its translation anew).
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "foundation/i18n/LanguageCode.h"

namespace app {

class GalleryLanguageHook : public engine::Component {
public:
    std::function<void()> onLanguage;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::optional<engine::Signal<NxaUtils::I18n::LanguageCode>::Id> connection_;
};

}  // namespace app
