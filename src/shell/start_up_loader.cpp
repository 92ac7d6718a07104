/*
 * Passes the component and its sceneName to the loading extension.
 */
#include "shell/start_up_loader.h"

#include "core/entry/loading_manager_extension.h"

namespace pelorin {

void StartUpLoader::Start() { LoadingManagerExtension::ExecuteLoading(this, sceneName); }

}  // namespace pelorin
