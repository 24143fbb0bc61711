#pragma once
// Stand-in for the audio manager until it lands: level play's sound and music requests go through
// here, to whatever sink is installed (nothing plays without one).
#include <functional>
#include <string>

class PlayAudio {
public:
    struct Request {
        enum class Kind { Sound, PlayMusic, StopMusic, StopAll };
        Kind kind = Kind::Sound;
        std::string name;  // sound or music name; empty for the stops
        float volume = 1.0f;
        bool fade = false;
        float fadeTime = 0.0f;
    };
    using Sink = std::function<void(const Request&)>;

    static void Play(const std::string& name, float volume = 1.0f);
    static void PlayBGM(const std::string& name, float volume, bool fade, float fadeTime);
    static void StopBGM(bool fade, float fadeTime);
    // Every sound effect.
    static void Stop();

    static void SetSink(Sink sink) { sink_ = std::move(sink); }

private:
    static void Send(Request request) {
        if (sink_) sink_(request);
    }
    static inline Sink sink_;
};
