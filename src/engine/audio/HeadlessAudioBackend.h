#pragma once
// Silent audio that still knows what plays: every start is counted and the latest kKeptPlays
// are recorded, and voices run for their clip's length of frame time, so tests can ask what is
// audible and when it ends. A long headless run keeps a bounded record.
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class HeadlessAudioBackend : public AudioBackend {
public:
    struct Voice {
        VoiceId id = 0;
        std::string clip;  // the clip's name
        float length = 0;  // seconds; a clip of unknown length plays for one frame
        float volume = 0;  // current final volume
        bool loop = false;
        std::optional<Vector3> position;
        float elapsed = 0;  // seconds since the start
    };
    // One entry per Start, kept after the voice ended (the latest kKeptPlays of them).
    struct Play {
        VoiceId id = 0;
        std::string clip;
        float volume = 0;  // at the start
        bool loop = false;
        std::optional<Vector3> position;
        int frame = 0;
    };

    VoiceId Start(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop,
                  std::optional<Vector3> position) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void StopAll() override;
    void Advance(float unscaledDelta) override;

    static constexpr size_t kKeptPlays = 4096;
    const std::deque<Play>& plays() const { return plays_; }
    // Starts of this clip so far, all of them.
    int PlayCount(const std::string& clip) const;
    // The voice while it plays, else nothing.
    std::optional<Voice> Find(VoiceId voice) const;
    std::vector<Voice> PlayingVoices() const;
    // Forgets the record (voices keep playing).
    void Clear() {
        plays_.clear();
        starts_.clear();
    }

    // The backend if the headless one is installed, else null.
    static HeadlessAudioBackend* Installed();

private:
    std::map<VoiceId, Voice> voices_;
    std::deque<Play> plays_;
    std::map<std::string, int, std::less<>> starts_;
    VoiceId lastId_ = 0;
};

}  // namespace engine
