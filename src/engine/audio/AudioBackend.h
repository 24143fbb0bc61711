#pragma once
// Where sounds actually go. AudioSource components talk only to this interface; the headless
// backend (the default) plays nothing but keeps track of what would be heard, and a device
// backend (SDL_mixer, under audio/sdl/) is installed by the app.
//
// A voice is one playing clip. Volumes given here are final: the source has already applied its
// own volume, one-shot scale and mute.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Vector3.h"
#include "engine/media/AudioClip.h"

namespace engine {

class AudioBackend {
public:
    using VoiceId = std::uint64_t;  // 0: no voice

    virtual ~AudioBackend() = default;

    // Starts `clip` from its beginning; `position` is set for a sound placed in the world.
    // Returns 0 when it cannot play.
    virtual VoiceId Start(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop,
                          std::optional<Vector3> position) = 0;
    // Unknown or finished voices are ignored.
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void StopAll() = 0;
    // Once per frame with the real (unscaled) frame time.
    virtual void Advance(float unscaledDelta) { (void)unscaledDelta; }

    // The installed backend; the headless one until Install is called.
    static AudioBackend& Current();
    // Stops everything on the old backend. Null installs a fresh headless backend. Returns the
    // previous one.
    static std::unique_ptr<AudioBackend> Install(std::unique_ptr<AudioBackend> backend);
    // Advances the current backend at the end of every frame and silences it on Engine::Reset().
    // Called by Engine::Start(); Detach() by Engine::Stop().
    static void Attach();
    static void Detach();
};

}  // namespace engine
