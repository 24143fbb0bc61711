#pragma once
// Gives its sound source the clip of the current language (the default one when the language has
// none); the clip is replaced, not played.
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "foundation/i18n/I18NAssetSwitch.h"
#include "foundation/i18n/I18NSounds.h"

namespace engine {
class AudioSource;
}

namespace NxaUtils::I18n {

class I18NAudioSource : public I18NAssetSwitch {
public:
    std::shared_ptr<const engine::AudioClip> _defaultClip;  // the source's own clip when unset
    std::vector<I18NSounds> _clips;

protected:
    void _bind() override;
    void Refresh() override;

private:
    engine::Handle<engine::AudioSource> _audioSource;
};

}  // namespace NxaUtils::I18n
