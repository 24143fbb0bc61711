#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Vector3.h"
#include "engine/flow/Task.h"
#include "engine/media/AudioClip.h"
#include "foundation/singleton/SingletonVireo.h"

namespace NxaUtils {

// Music and sound effects by resource name, with the two switches the settings screens show.
class AudioManager : public SingletonVireo<AudioManager> {
public:
    static constexpr std::string_view PATH_SE = "audio/se/";
    static constexpr std::string_view PATH_BGM = "audio/bgm/";
    static constexpr const char* kSoundKey = "_can_play_sound";
    static constexpr const char* kMusicKey = "_can_play_music";
    // RemuseBGM brings the music back at this volume, whatever it was before the pause.
    static constexpr float kResumeVolume = 0.6f;

    void SetSoundOpen(bool open);
    // canResume has no effect.
    void SetMusicOpen(bool open, bool canResume = true);

    void PlayBGM(const std::string& fileName, float volume = 1.0f, bool fade = false, float fadeTime = 0.5f);
    void StopBGM(bool fade = false, float fadeTime = 0.5f);
    // onlyOnceStay: not started again under the same name until the clip's length has passed.
    void Play(const std::string& fileName, float volume = 1.0f, bool onlyOnceStay = false);
    void DelayPlay(float delayTime, const std::string& fileName, float volume = 1.0f);
    void PlayAtPoint(const std::string& fileName, engine::Vector3 position);
    void DelayPlayAtPoint(float delayTime, const std::string& fileName, engine::Vector3 position);

    // The music keeps running, silently.
    void PauseBGM();
    void RemuseBGM();
    bool IsPlayingSE() const;
    // Ends the effects and forgets the music's name (the music itself keeps playing).
    void Stop();

    engine::AudioSource* curAudioSE = nullptr;
    engine::AudioSource* curAudioBGM = nullptr;
    std::shared_ptr<const engine::AudioClip> audioClip;
    std::string curMusicName;
    float volumeSE = 1.0f;
    float volumeBGM = 1.0f;
    bool canPlaySound = true;
    bool canPlayMusic = true;
    std::map<std::string, float, std::less<>> _cacheTags;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Task DelayPlaySequence(float delayTime, std::string fileName, float volume);
    engine::Task DelayPlayAtPointSequence(float delayTime, std::string fileName, engine::Vector3 position);
    engine::Task FadeOutSequence(float fadeTime);
    std::shared_ptr<const engine::AudioClip> LoadClip(std::string_view folder, std::string_view fileName);
    void CancelFade();

    engine::Coroutine fadeOut_;
};

}  // namespace NxaUtils
