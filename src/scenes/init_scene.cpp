#include "scenes/init_scene.h"

#include "platform/camera.h"
#include "platform/scene_object.h"
#include "scenes/game_scenes.h"
#include "scenes/scene_layout.h"
#include "shell/start_up_loader.h"

namespace pelorin {

void InitScene::Build() {
    SceneObject* camera = SceneObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->GetTransform().SetPosition({0, 0, -10});
    camera->AddComponent<Camera>().orthographicSize = SceneLayout::CameraSize;

    SceneObject* instance = SceneObject::Create("GameInstance");
    instance->AddComponent<StartUpLoader>().sceneName = GameScenes::SceneDev;
}

}  // namespace pelorin
