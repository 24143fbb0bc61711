#pragma once
// The switch with fixed ways of turning a child on or off.
#include "engine/core/Vector3.h"
#include "ui/widgets/UISwitchBase.h"

namespace engine {
class GameObject;
}

class UISwitchChild : public UISwitchBase {
public:
    enum class ACTION { OBJECT_ACTIVE = 0, FRAME_INDEX = 1, COLOR_INDEX = 2, SCALE_ZERO = 3 };

    ACTION action = ACTION::OBJECT_ACTIVE;

    // World position of the i-th child (counted from the end when reversed).
    engine::Vector3 GetChildPosition(int index) const;
    engine::GameObject* GetCurrentChild() const;
    engine::GameObject* GetActiveChild() const;

protected:
    void UpdateChild(engine::Transform& child, bool state) override;
};
