#include "scenes/game_scenes.h"

#include "platform/scene_manager.h"
#include "scenes/challenge_scene.h"
#include "scenes/dev_scene.h"
#include "scenes/init_scene.h"

namespace pelorin {

void RegisterGameScenes(SceneManager& scenes) {
    scenes.Register(GameScenes::SceneInit, &InitScene::Build);
    scenes.Register(GameScenes::SceneDev, &DevScene::Build);
    scenes.Register(ChallengeScene::Name, &ChallengeScene::Build);
}

}  // namespace pelorin
