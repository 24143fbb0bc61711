#pragma once
// Stand-in for a particle system or an animator until the engine has them: remembers what it was
// asked to play.
#include <string>

#include "engine/core/Component.h"

class StandInEffect : public engine::Component {
public:
    void Play(std::string state = {}) {
        ++playCount_;
        lastState_ = std::move(state);
    }
    int playCount() const { return playCount_; }
    const std::string& lastState() const { return lastState_; }

private:
    int playCount_ = 0;
    std::string lastState_;
};
