#pragma once
#include "app/options.h"

namespace pelorin::app {

// Boots the engine and the game, runs it, and returns the process exit code.
int Run(const Options& options);

}  // namespace pelorin::app
