#include "engine/audio/HeadlessAudioBackend.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

AudioBackend::VoiceId HeadlessAudioBackend::Start(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop,
                                                  std::optional<Vector3> position) {
    if (!clip) return 0;
    Voice v{++lastId_, clip->name, clip->length, volume, loop, position, 0};
    voices_[v.id] = v;
    plays_.push_back({v.id, clip->name, volume, loop, position, Time::frameCount()});
    if (plays_.size() > kKeptPlays) plays_.pop_front();
    ++starts_[clip->name];
    return v.id;
}

void HeadlessAudioBackend::Stop(VoiceId voice) { voices_.erase(voice); }

void HeadlessAudioBackend::SetVolume(VoiceId voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.volume = volume;
}

bool HeadlessAudioBackend::IsPlaying(VoiceId voice) const { return voices_.count(voice) > 0; }

void HeadlessAudioBackend::StopAll() { voices_.clear(); }

void HeadlessAudioBackend::Advance(float unscaledDelta) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        v.elapsed += unscaledDelta;
        // Takes off whole plays: a 2 second loop at 1.5 advanced by 3 reaches 4.5 and ends at 0.5.
        // Without the length check a zero length would never leave the inner loop.
        if (v.loop && v.length > 0) {
            while (v.elapsed >= v.length) v.elapsed -= v.length;
        }
        bool ended = !v.loop && v.elapsed >= v.length;
        // erase returns the next iterator, which lets voices be removed during the walk.
        it = ended ? voices_.erase(it) : std::next(it);
    }
}

int HeadlessAudioBackend::PlayCount(const std::string& clip) const {
    const auto it = starts_.find(clip);
    return it == starts_.end() ? 0 : it->second;
}

std::optional<HeadlessAudioBackend::Voice> HeadlessAudioBackend::Find(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return std::nullopt;
    return it->second;
}

std::vector<HeadlessAudioBackend::Voice> HeadlessAudioBackend::PlayingVoices() const {
    std::vector<Voice> out;
    for (const auto& [id, v] : voices_) out.push_back(v);
    return out;
}

HeadlessAudioBackend* HeadlessAudioBackend::Installed() {
    return dynamic_cast<HeadlessAudioBackend*>(&AudioBackend::Current());
}

}  // namespace engine
