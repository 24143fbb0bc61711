#pragma once

namespace engine {

// The application's version as shown to the player and reported by the platform.
inline constexpr const char* kAppVersion = "1.0.0";

}  // namespace engine
