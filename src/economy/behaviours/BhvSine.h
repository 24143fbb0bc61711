#pragma once
// The wave moved to the framework's behaviours; this path still works.
#include "foundation/behaviours/BhvSine.h"
