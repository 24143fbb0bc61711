#include "engine/audio/AudioBackend.h"

#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/EngineAttachment.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

struct BackendState {
    std::unique_ptr<AudioBackend> backend = std::make_unique<HeadlessAudioBackend>();
    EngineAttachment attachment;
};

BackendState& State() {
    // Allocated and not deleted, because the hooks captured its address and may run as long as the
    // process does.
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
    // A fresh engine starts in silence with nothing remembered.
    State().attachment.Attach(
        FramePhase::EndOfFrame, [] { Current().Advance(Time::unscaledDeltaTime()); }, [] { Silence(); });
}

void AudioBackend::Detach() { State().attachment.Detach(); }

AudioBackend& AudioBackend::Current() { return *State().backend; }

std::unique_ptr<AudioBackend> AudioBackend::Install(std::unique_ptr<AudioBackend> backend) {
    BackendState& s = State();
    s.backend->StopAll();
    if (!backend) backend = std::make_unique<HeadlessAudioBackend>();
    std::swap(s.backend, backend);
    return backend;
}

}  // namespace engine
