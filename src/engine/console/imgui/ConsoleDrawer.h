#pragma once
// Puts the console's ImGui draw lists on a screen. The window's renderer backend implements it;
// without one the console runs (and is tested) without pixels.
struct ImDrawData;

namespace engine {

class ConsoleDrawer {
public:
    virtual ~ConsoleDrawer() = default;
    // Before each ImGui frame, with the console's ImGui context current.
    virtual void NewFrame() = 0;
    virtual void Draw(ImDrawData* data) = 0;
};

}  // namespace engine
