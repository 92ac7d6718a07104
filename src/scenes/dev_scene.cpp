#include "scenes/dev_scene.h"

#include "hud/game_action_manager.h"
#include "platform/scene_object.h"
#include "scenes/board_content.h"
#include "scenes/decor_content.h"
#include "core/records/game_catalogue.h"
#include "scenes/hud_content.h"
#include "scenes/manager_content.h"
#include "scenes/pool_content.h"
#include "scenes/shop_content.h"
#include "scenes/sound_content.h"
#include "scenes/track_content.h"

namespace pelorin {

void DevScene::Build() {
    GameCatalogue::Tables tables = GameCatalogue::GetTables();
    // Order matters where one manager finds another as it wakes: the buses and the application
    // manager come first, the pool manager before its register, the sound manager before its clips.
    DecorContent::BuildCamera();
    ManagerContent::Build(tables);
    SoundContent::Build();
    PoolContent::Build(tables);
    DecorContent::Build();
    TrackContent::Build();
    HudContent::Parts hud = HudContent::Build();
    BoardContent::Build(tables, hud.coinShake);
    ShopContent::Build(tables);
    SceneObject::Create("GameActionManager")->AddComponent<GameActionManager>();
}

}  // namespace pelorin
