#include "engine/audio/AudioBackend.h"

#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

struct BackendState {
    std::unique_ptr<AudioBackend> backend = std::make_unique<HeadlessAudioBackend>();

    BackendState() {
        FrameLoop::AddHook(FramePhase::EndOfFrame, [this] { backend->Advance(Time::unscaledDeltaTime()); });
        // A fresh engine starts in silence with nothing remembered.
        Engine::onReset().Connect([this] {
            backend->StopAll();
            if (auto* headless = dynamic_cast<HeadlessAudioBackend*>(backend.get())) headless->Clear();
        });
    }
};

BackendState& State() {
    static BackendState& s = *new BackendState;
    return s;
}

}  // namespace

AudioBackend& AudioBackend::Current() { return *State().backend; }

std::unique_ptr<AudioBackend> AudioBackend::Install(std::unique_ptr<AudioBackend> backend) {
    BackendState& s = State();
    s.backend->StopAll();
    if (!backend) backend = std::make_unique<HeadlessAudioBackend>();
    std::swap(s.backend, backend);
    return backend;
}

}  // namespace engine
