#pragma once
// Moved to tests/support/; this path stays until the branches that include it have landed.
#include "support/SharedStoreSandbox.h"
