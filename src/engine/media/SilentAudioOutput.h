#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/media/AudioOutput.h"

namespace engine {

// Plays nothing, but a voice lasts as long as its clip would (on the frame clock's unscaled time),
// and every play is recorded.
class SilentAudioOutput : public AudioOutput {
public:
    struct Played {
        Voice voice = 0;
        std::string clip;    // the clip's name
        float volume = 0.0f;  // at the start
        bool loop = false;
        double at = 0.0;     // unscaled time of the start
    };

    Voice Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void StopAll() override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;

    const std::vector<Played>& history() const { return history_; }
    // The current volume of a voice that is still playing; -1 otherwise.
    float VolumeOf(Voice voice) const;
    void ClearHistory() { history_.clear(); }

private:
    struct Live {
        double start = 0.0;
        float length = 0.0f;
        float volume = 0.0f;
        bool loop = false;
    };
    std::unordered_map<Voice, Live> live_;
    std::vector<Played> history_;
    Voice next_ = 0;
};

}  // namespace engine
