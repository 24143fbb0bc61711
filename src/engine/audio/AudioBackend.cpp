#include "engine/audio/AudioBackend.h"

#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

struct BackendState {
    std::unique_ptr<AudioBackend> backend = std::make_unique<HeadlessAudioBackend>();
    FrameLoop::HookId hook = 0;
    Signal<>::Id reset = 0;
};

BackendState& State() {
    static BackendState& s = *new BackendState;
    return s;
}

void Silence() {
    AudioBackend& backend = *State().backend;
    backend.StopAll();
    if (auto* headless = dynamic_cast<HeadlessAudioBackend*>(&backend)) headless->Clear();
}

}  // namespace

void AudioBackend::Attach() {
    BackendState& s = State();
    if (s.hook) return;
    s.hook = FrameLoop::AddHook(FramePhase::EndOfFrame, [] { Current().Advance(Time::unscaledDeltaTime()); });
    // A fresh engine starts in silence with nothing remembered.
    s.reset = Engine::onReset().Connect([] { Silence(); });
}

void AudioBackend::Detach() {
    BackendState& s = State();
    if (!s.hook) return;
    FrameLoop::RemoveHook(s.hook);
    Engine::onReset().Disconnect(s.reset);
    s.hook = 0;
    s.reset = 0;
    Silence();
}

AudioBackend& AudioBackend::Current() { return *State().backend; }

std::unique_ptr<AudioBackend> AudioBackend::Install(std::unique_ptr<AudioBackend> backend) {
    BackendState& s = State();
    s.backend->StopAll();
    if (!backend) backend = std::make_unique<HeadlessAudioBackend>();
    std::swap(s.backend, backend);
    return backend;
}

}  // namespace engine
