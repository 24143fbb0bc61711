#pragma once

#include <string>

#include "engine/core/Component.h"

namespace app {

// Placed in the game scene: registers the console words a level author and a tester reach for
// ("level", "win", "lose", "open", "skin", "seed") when first activated. Each works on the scene
// that is up when it is typed and says so when there is nothing to work on.
class PlayCommands : public engine::Component {
public:
    static std::string Level(int savedLevel);
    static std::string Win();
    static std::string Lose();
    static std::string Open(const std::string& name);
    static std::string Skin(int skin);
    static std::string Seed(int seed);

protected:
    void OnEnable() override;

private:
    bool registered_ = false;
};

}  // namespace app
