/*
 * Plays music through one looping source and effects through another, with both on/off switches
 * kept in the settings store. Awake creates the sources, and the playing methods use them
 * unchecked, so it has to run first. Music switched off is muted rather than stopped, while
 * effects switched off are not started. curMusicName makes a repeated request for the same music
 * do nothing, and _cacheTags holds back effects asked for with onlyOnceStay.
 */
#include "foundation/audio/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/flow/Wait.h"
#include "engine/resources/Resources.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/Ease.h"

namespace NxaUtils {

void AudioManager::Awake() {
    engine::SettingsStore& store = engine::SettingsStore::Shared();
    // A setting not stored yet counts as on.
    canPlaySound = store.GetInt(kSoundKey, 1) == 1;
    canPlayMusic = store.GetInt(kMusicKey, 1) == 1;
    volumeSE = 1.0f;
    volumeBGM = 1.0f;
    curAudioSE = &gameObject().AddComponent<engine::AudioSource>();
    curAudioSE->SetLoop(false);
    curAudioBGM = &gameObject().AddComponent<engine::AudioSource>();
    curAudioBGM->SetLoop(true);
}

void AudioManager::Update() {
    if (_cacheTags.empty()) return;
    const float step = engine::Time::deltaTime();
    for (auto it = _cacheTags.begin(); it != _cacheTags.end();) {
        // Each entry holds the seconds left for its name. A clip of 0.05 s with frames of 0.02 s
        // goes 0.03, 0.01, -0.01 and is removed on the third frame, after which the name can play
        // again.
        if (it->second >= 0) it->second -= step;
        // erase returns the next entry, so the loop never steps from a removed one.
        it = it->second <= 0 ? _cacheTags.erase(it) : std::next(it);
    }
}

std::shared_ptr<const engine::AudioClip> AudioManager::LoadClip(std::string_view folder, std::string_view fileName) {
    std::string path(folder);
    path += fileName;
    return engine::Resources::Shared().LoadAudioClip(path);
}

void AudioManager::SetSoundOpen(bool open) {
    canPlaySound = open;
    engine::SettingsStore::Shared().SetInt(kSoundKey, open ? 1 : 0);
}

void AudioManager::SetMusicOpen(bool open, bool /*canResume*/) {
    canPlayMusic = open;
    engine::SettingsStore::Shared().SetInt(kMusicKey, open ? 1 : 0);
    if (curAudioBGM->clip()) curAudioBGM->SetMute(!open);
}

void AudioManager::PlayBGM(const std::string& fileName, float volume, bool /*fade*/, float /*fadeTime*/) {
    if (fileName == curMusicName) return;
    // A fade-out still running belongs to the music being replaced; left alone it would stop the
    // new music when it completes.
    CancelFade();
    audioClip = LoadClip(PATH_BGM, fileName);
    curAudioBGM->SetClip(audioClip);
    curAudioBGM->SetVolume(volumeBGM * volume);
    curAudioBGM->Play();
    curMusicName = fileName;
    // A fade towards the volume just set could not be heard, so none is run.
    if (!canPlayMusic) curAudioBGM->SetMute(true);
}

void AudioManager::StopBGM(bool fade, float fadeTime) {
    // Two fades at once would both set the volume, so a running one ends before another starts or
    // the music stops.
    CancelFade();
    if (fade && fadeTime > 0) {
        fadeOut_ = StartCoroutine(FadeOutSequence(fadeTime));
        return;
    }
    // A fade without a positive duration has no frames to run over and stops at once.
    if (fade) curAudioBGM->SetVolume(0);
    curAudioBGM->Stop();
    curMusicName.clear();
}

engine::Task AudioManager::FadeOutSequence(float fadeTime) {
    const float from = curAudioBGM->volume();
    float elapsed = 0;
    while (elapsed < fadeTime) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        // Each step is worked out from the starting volume, not from the current one, so the
        // reductions do not compound.
        curAudioBGM->SetVolume(from * (1.0f - engine::EaseValue(engine::kDefaultEase, elapsed / fadeTime)));
    }
    curAudioBGM->Stop();
    curMusicName.clear();
}

void AudioManager::CancelFade() {
    if (fadeOut_) StopCoroutine(fadeOut_);
    fadeOut_ = {};
}

void AudioManager::Play(const std::string& fileName, float volume, bool onlyOnceStay) {
    if (!canPlaySound || volumeSE <= 0) return;
    audioClip = LoadClip(PATH_SE, fileName);
    // Without a clip there is neither a sound nor a length to hold the name for.
    if (!audioClip) return;
    if (onlyOnceStay) {
        // The name is still held, so this request is dropped and the time already running is not
        // extended.
        if (_cacheTags.count(fileName) > 0) return;
        _cacheTags.emplace(fileName, audioClip->length);
    }
    curAudioSE->PlayOneShot(audioClip, volume);
}

void AudioManager::DelayPlay(float delayTime, const std::string& fileName, float volume) {
    if (!canPlaySound) return;
    StartCoroutine(DelayPlaySequence(delayTime, fileName, volume));
}

// The name is taken by value because the coroutine outlives the call that started it, and a
// reference could point to a string already gone.
engine::Task AudioManager::DelayPlaySequence(float delayTime, std::string fileName, float volume) {
    co_await engine::Wait(delayTime);
    // Play checks the sound switch again, so turning sound off during the wait silences the
    // effect. Passing false leaves delayed effects outside the onlyOnceStay hold.
    Play(fileName, volume, false);
}

void AudioManager::PlayAtPoint(const std::string& fileName, engine::Vector3 position) {
    if (!canPlaySound || volumeSE <= 0) return;
    audioClip = LoadClip(PATH_SE, fileName);
    engine::AudioSource::PlayClipAtPoint(audioClip, position, 1.0f);
}

void AudioManager::DelayPlayAtPoint(float delayTime, const std::string& fileName, engine::Vector3 position) {
    if (!canPlaySound) return;
    StartCoroutine(DelayPlayAtPointSequence(delayTime, fileName, position));
}

engine::Task AudioManager::DelayPlayAtPointSequence(float delayTime, std::string fileName, engine::Vector3 position) {
    co_await engine::Wait(delayTime);
    PlayAtPoint(fileName, position);
}

void AudioManager::PauseBGM() {
    volumeSE = 1.0f;
    volumeBGM = 1.0f;
    curAudioBGM->SetMute(true);
}

void AudioManager::RemuseBGM() {
    volumeSE = 1.0f;
    volumeBGM = 1.0f;
    // Resuming does not override the player's switch: with music off the source stays muted and
    // its volume is left alone.
    if (!canPlayMusic) {
        curAudioBGM->SetMute(true);
        return;
    }
    curAudioBGM->SetMute(false);
    curAudioBGM->SetVolume(kResumeVolume);
}

bool AudioManager::IsPlayingSE() const { return curAudioSE->isPlaying(); }

void AudioManager::Stop() {
    curAudioSE->Stop();
    curMusicName.clear();
}

}  // namespace NxaUtils
