/*
 * Start asks the loading entry point for the scene in sceneID.
 */
#include "shell/game_instance.h"

#include "core/entry/loading_manager_extension.h"

namespace pelorin {

void GameInstance::Start() { LoadingManagerExtension::ExecuteLoading(this, sceneID); }

}  // namespace pelorin
