#include "support/ScriptedSeams.h"

// This program's start-up: the game's seams as the game puts them.
static ::testing::Environment* const gameSeams =
    ::testing::AddGlobalTestEnvironment(new testsupport::GameSeamsEnvironment);
