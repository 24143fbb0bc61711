#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine::sdl {

// Sound through SDL_mixer: every voice is a mixer channel playing a decoded clip. Clips are
// decoded from their files on first play and kept (the game has a handful). Positions are not
// heard: the game's world sounds play as plain effects.
class MixerAudioBackend : public AudioBackend {
public:
    // Null, with the reason logged, when no audio device opens.
    static std::unique_ptr<MixerAudioBackend> Open();
    ~MixerAudioBackend() override;

    VoiceId Start(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop,
                  std::optional<Vector3> position) override;
    void Stop(VoiceId voice) override;
    void StopAll() override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;

private:
    MixerAudioBackend() = default;
    Mix_Chunk* Chunk(const AudioClip& clip);
    int ChannelOf(VoiceId voice) const;

    std::map<std::string, Mix_Chunk*> chunks_;  // by file
    std::unordered_map<VoiceId, int> channelOf_;
    std::vector<VoiceId> voiceOn_;  // by channel
    VoiceId next_ = 0;
};

}  // namespace engine::sdl
