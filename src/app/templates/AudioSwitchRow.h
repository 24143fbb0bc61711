#pragma once
#include <functional>
#include <string>

#include "engine/core/Vector2.h"

namespace engine {
class Transform;
}
class UIAudioSwitches;

namespace templates {

// The music and sound buttons of the pause and settings windows, with their captions; a press
// sends "music" or "sound" to `toggle`.
class AudioSwitchRow {
public:
    static void Make(engine::Transform* panel, engine::Vector2 at, UIAudioSwitches& switches,
                     const std::function<void(const std::string&)>& toggle);
};

}  // namespace templates
