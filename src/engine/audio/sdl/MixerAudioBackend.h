#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine::sdl {

// Sound through SDL_mixer: every voice is a mixer channel playing a decoded clip. Clips are
// decoded from their files on first play and kept (the game has a handful). A compressed clip
// (Ogg Vorbis: the music) is streamed instead, decoded bit by bit on the mixer's thread, so that
// starting it costs no frame a whole decode; one plays at a time, a new one taking its place. A
// stream stays open once opened (opening one reads its codebooks: milliseconds on a phone), and
// starts again from its beginning.
// Positions are not heard: the game's world sounds play as plain effects.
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
    VoiceId StartStream(const AudioClip& clip, float volume, bool loop);
    Mix_Music* Stream(const AudioClip& clip);
    void StopStream();

    std::map<std::string, Mix_Chunk*> chunks_;   // by file
    std::map<std::string, Mix_Music*> streams_;  // by file
    std::unordered_map<VoiceId, int> channelOf_;
    std::vector<VoiceId> voiceOn_;  // by channel
    VoiceId next_ = 0;
    Mix_Music* stream_ = nullptr;
    VoiceId streamVoice_ = 0;
};

}  // namespace engine::sdl
