/*
 * Holds one language subscription from the first enable until destruction, so a disabled component
 * is refreshed too.
 */
#include "foundation/i18n/I18NAssetSwitch.h"

#include "engine/core/Handle.h"
#include "foundation/i18n/I18N.h"

using namespace engine;

namespace NxaUtils::I18n {

void I18NAssetSwitch::OnEnable() {
    if (!_initialized) {
        _initialized = true;
        _bind();
        // The handler captures a handle and resolves it at each signal, so a component that is
        // gone is skipped.
        Handle<I18NAssetSwitch> self(this);
        _onLanguage = I18N::OnLanguageChanged.Connect([self](LanguageCode) {
            if (I18NAssetSwitch* s = self.get()) s->Refresh();
        });
    }
    Refresh();
}

void I18NAssetSwitch::OnDestroy() {
    if (_onLanguage) I18N::OnLanguageChanged.Disconnect(*_onLanguage);
    _onLanguage.reset();
}

}  // namespace NxaUtils::I18n
