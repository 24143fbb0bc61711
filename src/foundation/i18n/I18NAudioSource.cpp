/*
 * Remembers a fallback clip when bound, then picks the clip by game language on each refresh.
 */
#include "foundation/i18n/I18NAudioSource.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "foundation/i18n/I18N.h"

using namespace engine;

namespace NxaUtils::I18n {

void I18NAudioSource::_bind() {
    _audioSource = GetComponent<AudioSource>();
    // Read before the first SetClip, while the source still has its own clip.
    if (!_defaultClip && _audioSource) _defaultClip = _audioSource->clip();
}

void I18NAudioSource::Refresh() {
    AudioSource* source = _audioSource.get();
    const I18N* i18n = I18N::Instance();
    if (source == nullptr || i18n == nullptr) return;
    source->SetClip(ForLanguage(_clips, &I18NSounds::clip, i18n->gameLang(), _defaultClip));
}

}  // namespace NxaUtils::I18n
