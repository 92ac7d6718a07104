#include "scenes/init_scene.h"

#include "platform/camera.h"
#include "platform/scene_object.h"
#include "scenes/loading_content.h"
#include "scenes/scene_layout.h"
#include "shell/game_instance.h"

namespace pelorin {

void InitScene::Build() {
    SceneObject* camera = SceneObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->GetTransform().SetPosition({0, 0, -10});
    camera->AddComponent<Camera>().orthographicSize = SceneLayout::CameraSize;

    LoadingContent::Build();
    SceneObject* instance = SceneObject::Create("GameInstance");
    instance->AddComponent<GameInstance>().sceneID = SceneEnums::SceneID::SceneDev;
}

}  // namespace pelorin
