#pragma once

#include <cstdint>
#include <memory>

#include "engine/media/AudioClip.h"

namespace engine {

// Where sounds go: the SDL mixer, or a silent output that still keeps track of what plays (the
// default, and what tests assert on). Audio sources play through Current(). A voice is one
// playing of a clip; its id stays valid (and reads as not playing) after it ends.
class AudioOutput {
public:
    using Voice = std::uint64_t;  // 0: none

    virtual ~AudioOutput() = default;

    // Starts the clip from its beginning at `volume` (0..1), looping until stopped if `loop`.
    // 0 when the clip cannot be played.
    virtual Voice Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void StopAll() = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;

    static AudioOutput& Current();
    // nullptr goes back to a fresh silent output. Gives the previous one back.
    static std::unique_ptr<AudioOutput> Install(std::unique_ptr<AudioOutput> output);
};

}  // namespace engine
