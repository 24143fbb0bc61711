#pragma once
#include "engine/core/Template.h"

namespace templates {

// UIDailyBoard: seven day cards (four above, three below with the big seventh day), the count of
// signed days and the pulsing sign button.
class DailyBoardTemplate {
public:
    static engine::GameObject* Make(engine::Transform* parent);
    static engine::Template Get() { return engine::Template("UIDailyBoard", &Make); }
};

}  // namespace templates
