/*
 * Holds the one output that sounds go to, built silent on first use. Install puts a silent one in
 * place of null, so Current() has an object to refer to.
 */
#include "engine/media/AudioOutput.h"

#include "engine/media/SilentAudioOutput.h"

namespace engine {
namespace {

std::unique_ptr<AudioOutput>& Installed() {
    static std::unique_ptr<AudioOutput> output = std::make_unique<SilentAudioOutput>();
    return output;
}

}  // namespace

AudioOutput& AudioOutput::Current() { return *Installed(); }

std::unique_ptr<AudioOutput> AudioOutput::Install(std::unique_ptr<AudioOutput> output) {
    if (!output) output = std::make_unique<SilentAudioOutput>();
    std::swap(Installed(), output);
    return output;
}

}  // namespace engine
