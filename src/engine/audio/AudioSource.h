#pragma once
// A component that plays clips through the installed AudioBackend. Play() restarts its clip;
// PlayOneShot() adds overlapping voices that Stop() ends too. Mute keeps everything running
// silently. Playback stops when the component is disabled or destroyed.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/media/AudioClip.h"

namespace engine {

class AudioSource : public Copyable<AudioSource> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // Does not stop what plays; the next Play() uses it.
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    // Clamped to 0..1, applied at once to everything playing.
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    // Sounds placed at the object's world position.
    bool spatial() const { return spatial_; }
    void SetSpatial(bool spatial) { spatial_ = spatial; }

    // From the beginning; nothing without a clip or while inactive.
    void Play();
    void Stop();
    // An overlapping play of `clip` at volume × volumeScale.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    // The clip or any one-shot still sounds (muted ones count).
    bool isPlaying() const;

    // A temporary "One shot audio" object at `position` that plays `clip` once and is destroyed
    // after the clip's length.
    static void PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, Vector3 position, float volume = 1.0f);

protected:
    void OnDisable() override { Stop(); }

private:
    struct OneShot {
        AudioBackend::VoiceId voice;
        float scale;
    };
    float Final(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    std::optional<Vector3> Where() const;
    void ApplyVolume();

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool spatial_ = false;
    AudioBackend::VoiceId voice_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
