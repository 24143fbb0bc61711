// Every test program over the engine runs with it started, as the game runs: linked into each
// by pp_tests, so no test depends on which system happened to attach itself first.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace {

class StartedEngine : public testing::Environment {
public:
    void SetUp() override { engine::Engine::Start(); }
    void TearDown() override { engine::Engine::Stop(); }
};

[[maybe_unused]] testing::Environment* const kStarted = testing::AddGlobalTestEnvironment(new StartedEngine);

}  // namespace
