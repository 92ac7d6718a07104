#pragma once
#include <functional>

#include "app/options.h"

namespace pelorin {
class Engine;
}

namespace pelorin::app {

// Called once the engine and its services are ready, before the first frame: registers the
// game's scenes and loads the first one. Without one the game boots itself (data tables, language
// tables, saved progress, scenes, then "Scene-Init").
using Boot = std::function<void(Engine&)>;

// Boots the engine and the game, runs it, and returns the process exit code.
int Run(const Options& options, const Boot& boot = {});

}  // namespace pelorin::app
