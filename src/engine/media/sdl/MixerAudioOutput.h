#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/media/AudioOutput.h"

struct Mix_Chunk;

namespace engine::sdl {

// Sound through SDL_mixer: every voice is a mixer channel playing a decoded clip. Clips are
// decoded from their files on first play and kept (the game has a handful).
class MixerAudioOutput : public AudioOutput {
public:
    // Null, with the reason logged, when no audio device opens.
    static std::unique_ptr<MixerAudioOutput> Open();
    ~MixerAudioOutput() override;

    Voice Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void StopAll() override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;

private:
    MixerAudioOutput() = default;
    Mix_Chunk* Chunk(const AudioClip& clip);
    int ChannelOf(Voice voice) const;

    std::map<std::string, Mix_Chunk*> chunks_;  // by file
    std::unordered_map<Voice, int> channelOf_;
    std::vector<Voice> voiceOn_;                // by channel
    Voice next_ = 0;
};

}  // namespace engine::sdl
