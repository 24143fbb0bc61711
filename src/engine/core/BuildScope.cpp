/*
 * Pairs Lifecycle::BeginBuild with EndBuild, even when an exception leaves the scope.
 */
#include "engine/core/BuildScope.h"

#include "engine/core/Lifecycle.h"

namespace engine {

BuildScope::BuildScope() { Lifecycle::BeginBuild(); }
BuildScope::~BuildScope() { Lifecycle::EndBuild(); }

}  // namespace engine
