#include "scenes/game_scenes.h"

#include "platform/scene_manager.h"
#include "scenes/challenge_scene.h"
#include "scenes/dev_scene.h"
#include "scenes/free_flight_scene.h"
#include "scenes/hangar_scene.h"
#include "scenes/init_scene.h"

namespace pelorin {

void RegisterGameScenes(SceneManager& scenes) {
    scenes.Register(GameScenes::SceneInit, &InitScene::Build);
    scenes.Register(GameScenes::SceneDev, &DevScene::Build);
    // The main scene's background load takes this long, so the loading bar has something to show.
    scenes.SetLoadDuration(GameScenes::SceneDev, GameScenes::SceneDevLoadSeconds);
    scenes.Register(ChallengeScene::Name, &ChallengeScene::Build);
    scenes.Register(HangarScene::Name, &HangarScene::Build);
    scenes.Register(FreeFlightScene::Name, &FreeFlightScene::Build);
}

}  // namespace pelorin
