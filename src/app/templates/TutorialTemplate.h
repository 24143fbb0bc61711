#pragma once
#include "engine/core/Template.h"

namespace templates {

// UIPopTutorial (how to link a pair) and UITutorialTips (the two items).
class TutorialTemplate {
public:
    static engine::GameObject* MakeTutorial(engine::Transform* parent);
    static engine::GameObject* MakeTips(engine::Transform* parent);
    static engine::Template Tutorial() { return engine::Template("UIPopTutorial", &MakeTutorial); }
    static engine::Template Tips() { return engine::Template("UITutorialTips", &MakeTips); }
};

}  // namespace templates
