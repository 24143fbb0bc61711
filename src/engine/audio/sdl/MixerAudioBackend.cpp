/*
 * Maps voice ids to SDL_mixer playback. Start sends a .ogg clip to the one music stream and other
 * clips to a free channel; both draw ids from the same counter, and 0 means no voice. channelOf_
 * and voiceOn_ are the two directions of one mapping and have to change together. A sound that
 * ends by itself leaves its entries behind until its channel is reused or stopped, so IsPlaying
 * also asks the mixer.
 */
#include "engine/audio/sdl/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

// Out-of-range volumes are clamped before scaling to the mixer's 0 to 128: 0.5 gives 64, 1.7 gives
// 128.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

bool Compressed(const AudioClip& clip) { return clip.file.extension() == ".ogg"; }

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No audio: {}", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning("No audio device: {}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto out = std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
    out->voiceOn_.assign(static_cast<size_t>(Mix_AllocateChannels(16)), 0);
    return out;
}

// Playback halts before the chunks and music are freed, since the mixer may be reading them until
// then, and they are freed before the device closes.
MixerAudioBackend::~MixerAudioBackend() {
    StopStream();
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    for (auto& [file, music] : streams_) Mix_FreeMusic(music);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A failed decode is cached as null too, so a bad file is read and logged once and later starts of
// it return 0 silently.
Mix_Chunk* MixerAudioBackend::Chunk(const AudioClip& clip) {
    const std::string file = clip.file.string();
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    // The file is closed here: the mixer leaks it when it cannot read the format.
    if (SDL_RWops* rw = file.empty() ? nullptr : SDL_RWFromFile(file.c_str(), "rb")) {
        chunk = Mix_LoadWAV_RW(rw, 0);
        SDL_RWclose(rw);
    }
    if (!chunk) Log::Warning("Cannot decode the sound \"{}\": {}", clip.name, Mix_GetError());
    return chunks_[file] = chunk;
}

AudioBackend::VoiceId MixerAudioBackend::Start(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop,
                                               std::optional<Vector3>) {
    if (!clip) return 0;
    if (Compressed(*clip)) return StartStream(*clip, volume, loop);
    Mix_Chunk* chunk = Chunk(*clip);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel busy: make room rather than drop the sound.
        const int more = Mix_AllocateChannels(static_cast<int>(voiceOn_.size()) * 2);
        // The new channels start with no voice: 16 entries grow to 32, and the old ones keep
        // theirs.
        voiceOn_.resize(static_cast<size_t>(more), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0 || static_cast<size_t>(channel) >= voiceOn_.size()) {
        Log::Warning("Cannot play the sound \"{}\": {}", clip->name, Mix_GetError());
        return 0;
    }
    Mix_Volume(channel, MixVolume(volume));
    // The mixer reuses channels whose sound has ended. If voice 5 ended on channel 2 and voice 9
    // now gets it, forgetting 5 keeps a late Stop(5) from silencing 9.
    if (VoiceId old = voiceOn_[channel]) channelOf_.erase(old);
    const VoiceId v = ++next_;
    voiceOn_[channel] = v;
    channelOf_[v] = channel;
    return v;
}

AudioBackend::VoiceId MixerAudioBackend::StartStream(const AudioClip& clip, float volume, bool loop) {
    StopStream();
    stream_ = Stream(clip);
    // Music counts plays where channels count repeats: once is 1 here and 0 in Start.
    if (!stream_ || Mix_PlayMusic(stream_, loop ? -1 : 1) != 0) {
        Log::Warning("Cannot play the music \"{}\": {}", clip.name, Mix_GetError());
        StopStream();
        return 0;
    }
    Mix_VolumeMusic(MixVolume(volume));
    return streamVoice_ = ++next_;
}

Mix_Music* MixerAudioBackend::Stream(const AudioClip& clip) {
    const std::string file = clip.file.string();
    if (auto it = streams_.find(file); it != streams_.end()) return it->second;
    Mix_Music* music = file.empty() ? nullptr : Mix_LoadMUS(file.c_str());
    // A file that does not open is not tried again on every start.
    return streams_[file] = music;
}

// Only halts: the music stays open in streams_, which owns it until the destructor.
void MixerAudioBackend::StopStream() {
    if (!stream_) return;
    Mix_HaltMusic();
    stream_ = nullptr;
    streamVoice_ = 0;
}

int MixerAudioBackend::ChannelOf(VoiceId voice) const {
    const auto it = channelOf_.find(voice);
    return it == channelOf_.end() ? -1 : it->second;
}

void MixerAudioBackend::Stop(VoiceId voice) {
    // streamVoice_ is 0 while no stream is set, so voice 0 is ruled out before comparing.
    if (voice != 0 && voice == streamVoice_) return StopStream();
    const int ch = ChannelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    channelOf_.erase(voice);
    voiceOn_[ch] = 0;
}

void MixerAudioBackend::StopAll() {
    StopStream();
    Mix_HaltChannel(-1);
    channelOf_.clear();
    std::fill(voiceOn_.begin(), voiceOn_.end(), 0);
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (voice != 0 && voice == streamVoice_) {
        Mix_VolumeMusic(MixVolume(volume));
        return;
    }
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const {
    if (voice != 0 && voice == streamVoice_) return Mix_PlayingMusic() != 0;
    const int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

}  // namespace engine::sdl
