#include "shell/start_up_loader.h"

#include "platform/engine.h"

namespace pelorin {

void StartUpLoader::Start() { GetObject().GetEngine().Scenes().LoadScene(sceneName); }

}  // namespace pelorin
