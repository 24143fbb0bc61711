#pragma once
// The game's log is switched off while fuzzing: every rejected input would write a line.
#include <spdlog/spdlog.h>

#include "engine/core/Log.h"

inline void FuzzQuiet() { engine::Log::Logger().set_level(spdlog::level::off); }
