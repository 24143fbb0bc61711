#include "foundation/i18n/I18NAudioSource.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "foundation/i18n/I18N.h"

using namespace engine;

namespace NxaUtils::I18n {

void I18NAudioSource::OnEnable() {
    if (!_initialized) {
        _initialized = true;
        _audioSource = GetComponent<AudioSource>();
        if (!_defaultClip && _audioSource) _defaultClip = _audioSource->clip();
        Handle<I18NAudioSource> self(this);
        _onLanguage = I18N::OnLanguageChanged.Connect([self](LanguageCode) {
            if (I18NAudioSource* a = self.get()) a->Refresh();
        });
    }
    Refresh();
}

void I18NAudioSource::Refresh() {
    AudioSource* source = _audioSource.get();
    const I18N* i18n = I18N::Instance();
    if (source == nullptr || i18n == nullptr) return;
    std::shared_ptr<const AudioClip> clip = _defaultClip;
    for (const I18NSounds& s : _clips)
        if (s.language == i18n->gameLang()) {
            clip = s.clip;
            break;
        }
    source->SetClip(clip);
}

void I18NAudioSource::OnDestroy() {
    if (_onLanguage) I18N::OnLanguageChanged.Disconnect(*_onLanguage);
    _onLanguage.reset();
}

}  // namespace NxaUtils::I18n
