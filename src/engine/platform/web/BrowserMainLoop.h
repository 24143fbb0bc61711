#pragma once

#include <functional>

namespace engine::web {

// The browser's frame loop: the page cannot block in a loop of its own, so the browser calls a
// frame each time the screen wants one.
class BrowserMainLoop {
public:
    // Calls `frame` once per animation frame until it returns false, then `done` once, and
    // returns at once. One loop per page.
    static void Run(std::function<bool()> frame, std::function<void()> done);
};

}  // namespace engine::web
