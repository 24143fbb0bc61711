#pragma once
// Connects level play's window requests (PlayWindows) to the window manager of the scene.
class UIPlayWindows {
public:
    static void Install();
};
