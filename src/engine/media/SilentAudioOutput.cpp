/*
 * Stands in for sound by bookkeeping: Play stores a voice's start time and length, and IsPlaying
 * compares them with the clock.
 */
#include "engine/media/SilentAudioOutput.h"

#include "engine/core/Time.h"

namespace engine {

AudioOutput::Voice SilentAudioOutput::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!clip) return 0;
    // Counting up first makes the first voice 1, leaving 0 for a missing clip.
    const Voice v = ++next_;
    const double now = Time::unscaledTimeAsDouble();
    live_[v] = {now, clip->length, volume, loop};
    history_.push_back({v, clip->name, volume, loop, now});
    return v;
}

void SilentAudioOutput::Stop(Voice voice) { live_.erase(voice); }

void SilentAudioOutput::StopAll() { live_.clear(); }

void SilentAudioOutput::SetVolume(Voice voice, float volume) {
    if (auto it = live_.find(voice); it != live_.end()) it->second.volume = volume;
}

bool SilentAudioOutput::IsPlaying(Voice voice) const {
    const auto it = live_.find(voice);
    if (it == live_.end()) return false;
    if (it->second.loop) return true;
    return Time::unscaledTimeAsDouble() - it->second.start < it->second.length;
}

// A finished voice stays in live_ until stopped, so being in the map isn't enough; IsPlaying also
// ensures that at() finds it.
float SilentAudioOutput::VolumeOf(Voice voice) const {
    return IsPlaying(voice) ? live_.at(voice).volume : -1.0f;
}

}  // namespace engine
