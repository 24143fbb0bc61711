#pragma once
// Gives its sound source the clip of the current language (the default one when the language has
// none); the clip is replaced, not played.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "foundation/i18n/I18NSounds.h"

namespace engine {
class AudioSource;
}

namespace NxaUtils::I18n {

class I18NAudioSource : public engine::Component {
public:
    std::shared_ptr<const engine::AudioClip> _defaultClip;  // the source's own clip when unset
    std::vector<I18NSounds> _clips;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Refresh();

    bool _initialized = false;
    engine::Handle<engine::AudioSource> _audioSource;
    std::optional<engine::Signal<LanguageCode>::Id> _onLanguage;
};

}  // namespace NxaUtils::I18n
