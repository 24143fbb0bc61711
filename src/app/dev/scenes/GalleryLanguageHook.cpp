/*
 * Ties a language-change subscription to the life of a component: connected on waking, dropped on
 * destruction.
 */
#include "app/dev/scenes/GalleryLanguageHook.h"

#include "engine/core/Handle.h"
#include "foundation/i18n/I18N.h"

namespace app {

using NxaUtils::I18n::I18N;

void GalleryLanguageHook::Awake() {
    // A handle, not `this`, so a late signal finds null instead of a dead hook.
    engine::Handle<GalleryLanguageHook> self(this);
    connection_ = I18N::OnLanguageChanged.Connect([self](NxaUtils::I18n::LanguageCode) {
        if (GalleryLanguageHook* hook = self.get(); hook && hook->onLanguage) hook->onLanguage();
    });
}

void GalleryLanguageHook::OnDestroy() {
    if (connection_) I18N::OnLanguageChanged.Disconnect(*connection_);
    connection_.reset();
}

}  // namespace app
