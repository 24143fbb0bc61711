#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

// The rotation whose forward axis points along `forward` with its up axis as close to `up` as
// possible; identity for a zero direction.
Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
// The shortest rotation taking direction `from` to direction `to`.
Quaternion FromToRotation(Vector3 from, Vector3 to);

}  // namespace engine
