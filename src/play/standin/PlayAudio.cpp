/*
 * Packs each call into one Request by field order; fields a call leaves out, such as fade for a
 * Sound, keep Request's defaults.
 */
#include "play/standin/PlayAudio.h"

void PlayAudio::Play(const std::string& name, float volume) { Send({Request::Kind::Sound, name, volume}); }

void PlayAudio::PlayBGM(const std::string& name, float volume, bool fade, float fadeTime) {
    Send({Request::Kind::PlayMusic, name, volume, fade, fadeTime});
}

void PlayAudio::StopBGM(bool fade, float fadeTime) { Send({Request::Kind::StopMusic, {}, 1.0f, fade, fadeTime}); }

void PlayAudio::Stop() { Send({Request::Kind::StopAll}); }
