#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {

float Input::GetAxis(std::string_view name) {
    // The usual engines report a wheel notch as 0.1 on this axis; zoom speeds are tuned to it.
    if (name == "Mouse ScrollWheel") return WheelDelta() * 0.1f;
    static std::set<std::string, std::less<>> warned;
    if (warned.insert(std::string(name)).second) Log::Warning("No input axis named \"{}\"; it reads 0", name);
    return 0.0f;
}

}  // namespace engine
