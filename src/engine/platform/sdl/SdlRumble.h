#pragma once
// A rumble motor reached through SDL's haptic devices (a game pad, a phone's vibrator under SDL).
#include <cstdint>
#include <memory>
#include <string>

struct _SDL_Haptic;

namespace engine::sdl {

class SdlRumble {
public:
    // The first haptic device that can rumble; null (and a log line) when there is none.
    static std::unique_ptr<SdlRumble> Open();
    ~SdlRumble();
    SdlRumble(const SdlRumble&) = delete;
    SdlRumble& operator=(const SdlRumble&) = delete;

    // strength 0..1 (clamped); false when the device refused.
    bool Play(float strength, std::uint32_t milliseconds);
    const std::string& name() const { return name_; }

private:
    SdlRumble(_SDL_Haptic* haptic, std::string name) : haptic_(haptic), name_(std::move(name)) {}

    _SDL_Haptic* haptic_;
    std::string name_;
};

}  // namespace engine::sdl
