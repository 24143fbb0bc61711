/*
 * Turns a component's settings into backend voices: one main voice for the clip and a list of
 * overlapping one-shots. Volume and mute changes are pushed to both kinds through ApplyVolume,
 * while clip, loop and position are read only when a voice starts.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

// Copies the settings but not the voices; otherwise destroying the copy would stop the original's
// sounds.
AudioSource::AudioSource(const AudioSource& other)
    : Copyable<AudioSource>(other),
      clip_(other.clip_),
      volume_(other.volume_),
      loop_(other.loop_),
      mute_(other.mute_),
      spatial_(other.spatial_) {}

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    AudioBackend& backend = AudioBackend::Current();
    if (voice_) backend.SetVolume(voice_, Final(1.0f));
    // Each one-shot keeps its own scale so it can be recomputed: volume 0.5 with scale 0.4 gives
    // 0.2.
    for (const OneShot& s : oneShots_) backend.SetVolume(s.voice, Final(s.scale));
}

std::optional<Vector3> AudioSource::Where() const {
    if (!spatial_) return std::nullopt;
    return transform().position();
}

void AudioSource::Play() {
    AudioBackend& backend = AudioBackend::Current();
    // Comes before the checks below, so Play without a clip or while inactive still ends the
    // previous clip.
    if (voice_) backend.Stop(voice_);
    voice_ = 0;
    if (!clip_ || !isActiveAndEnabled()) return;
    voice_ = backend.Start(clip_, Final(1.0f), loop_, Where());
}

void AudioSource::Stop() {
    AudioBackend& backend = AudioBackend::Current();
    if (voice_) backend.Stop(voice_);
    voice_ = 0;
    for (const OneShot& s : oneShots_) backend.Stop(s.voice);
    oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    AudioBackend& backend = AudioBackend::Current();
    // Ended one-shots are dropped here, which keeps the list from growing with every sound.
    std::erase_if(oneShots_, [&](const OneShot& s) { return !backend.IsPlaying(s.voice); });
    if (AudioBackend::VoiceId v = backend.Start(clip, Final(volumeScale), false, Where()))
        oneShots_.push_back({v, volumeScale});
}

bool AudioSource::isPlaying() const {
    const AudioBackend& backend = AudioBackend::Current();
    if (voice_ && backend.IsPlaying(voice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const OneShot& s) { return backend.IsPlaying(s.voice); });
}

void AudioSource::PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, Vector3 position, float volume) {
    if (!clip) return;
    GameObject* go = GameObject::Create("One shot audio");
    go->transform().SetPosition(position);
    auto& source = go->AddComponent<AudioSource>();
    source.SetClip(clip);
    source.SetVolume(volume);
    // Must be set before Play, since the position is handed over only at the start.
    source.SetSpatial(true);
    source.Play();
    Destroy(go, clip->length);
}

}  // namespace engine
