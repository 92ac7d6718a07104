#include "scenes/dev_scene.h"

#include "hud/game_action_manager.h"
#include "platform/scene_object.h"
#include "scenes/ads_content.h"
#include "scenes/board_content.h"
#include "scenes/boosts_content.h"
#include "scenes/decor_content.h"
#include "core/records/game_catalogue.h"
#include "scenes/hud_content.h"
#include "scenes/manager_content.h"
#include "scenes/mission_content.h"
#include "scenes/pool_content.h"
#include "scenes/settings_content.h"
#include "scenes/shop_content.h"
#include "scenes/sound_content.h"
#include "scenes/track_content.h"
#include "scenes/tutorial_content.h"

namespace pelorin {

void DevScene::Build() {
    GameCatalogue::Tables tables = GameCatalogue::GetTables();
    // Order matters where one manager finds another as it wakes: the buses and the application
    // manager come first, the pool manager before its register, the sound manager before its clips.
    DecorContent::BuildCamera();
    ManagerContent::Build(tables);
    AdsContent::Build();
    SoundContent::Build();
    PoolContent::Build(tables);
    DecorContent::Build();
    BoostsContent::Build(tables);
    TrackContent::Build();
    HudContent::Built hud = HudContent::Build();
    BoardContent::Build(tables, hud.coinShake);
    MissionContent::Build(tables);
    // Before the board, which starts the first-run lesson as it starts.
    TutorialContent::Build();
    SettingsContent::Build(tables.languageIcons);
    ShopContent::Build(tables);
    SceneObject::Create("GameActionManager")->AddComponent<GameActionManager>();
}

}  // namespace pelorin
