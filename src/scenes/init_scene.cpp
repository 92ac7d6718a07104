#include "scenes/init_scene.h"

#include "platform/camera.h"
#include "platform/scene_object.h"
#include "platform/ui/canvas.h"
#include "scenes/loading_content.h"
#include "scenes/scene_factory.h"
#include "scenes/scene_layout.h"
#include "shell/game_instance.h"

namespace pelorin {

void InitScene::Build() {
    SceneObject* camera = SceneObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->GetTransform().SetPosition({0, 0, -10});
    camera->AddComponent<Camera>().orthographicSize = SceneLayout::CameraSize;

    // The splash under the loading panel: the first frames, while the panel fades in over it,
    // show a whole picture and not an empty sky.
    SceneObject* splash = SceneObject::Create("Splash");
    splash->AddComponent<Canvas>().sortingOrder = 0;
    SceneObject* screen = SceneFactory::Element("Screen", splash, {0.5f, 0.5f}, {0, 0}, {720, 1280});
    SceneFactory::Picture(*screen, "background");
    LoadingContent::BuildSplash(*screen);

    LoadingContent::Build();
    SceneObject* instance = SceneObject::Create("GameInstance");
    instance->AddComponent<GameInstance>().sceneID = SceneEnums::SceneID::SceneDev;
}

}  // namespace pelorin
