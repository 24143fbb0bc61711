#pragma once

#include <string>

namespace engine::web {

// What the page around the game can read: values published under Module.pairpath, and events
// on window ("pairpath:<name>"), for tests and the page's own script.
class BrowserPage {
public:
    // Sets Module.pairpath[name] to the parsed `json` and fires "pairpath:<name>" on window.
    static void Publish(const std::string& name, const std::string& json);
};

}  // namespace engine::web
