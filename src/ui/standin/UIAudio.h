#pragma once
// What the windows ask of the audio manager, until it lands on main: the app installs a backend
// that forwards to it. Without one, sounds are dropped and both switches read as on.
#include <functional>
#include <string>

class UIAudio {
public:
    struct Backend {
        std::function<void(const std::string& name, float volume, bool loop)> play;
        std::function<bool()> canPlayMusic, canPlaySound;
        std::function<void(bool open, bool fade)> setMusicOpen;
        std::function<void(bool open)> setSoundOpen;
        std::function<void()> pauseBGM, resumeBGM;
    };

    static void SetBackend(Backend backend) { backend_ = std::move(backend); }

    static void Play(const std::string& name, float volume = 1.0f, bool loop = false) {
        if (backend_.play) backend_.play(name, volume, loop);
    }
    static bool CanPlayMusic() { return !backend_.canPlayMusic || backend_.canPlayMusic(); }
    static bool CanPlaySound() { return !backend_.canPlaySound || backend_.canPlaySound(); }
    static void SetMusicOpen(bool open, bool fade) {
        if (backend_.setMusicOpen) backend_.setMusicOpen(open, fade);
    }
    static void SetSoundOpen(bool open) {
        if (backend_.setSoundOpen) backend_.setSoundOpen(open);
    }
    static void PauseBGM() {
        if (backend_.pauseBGM) backend_.pauseBGM();
    }
    static void RemuseBGM() {
        if (backend_.resumeBGM) backend_.resumeBGM();
    }

private:
    static inline Backend backend_;
};
