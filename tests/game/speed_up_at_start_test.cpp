// A boost switched on or off in the first moments of a session, while the planes restored as
// flying still wait to join the track: every plane ends at the speed of the latest switch.
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "core/entry/action_manager_extension.h"
#include "core/records/game_catalogue.h"
#include "core/records/item_node_group_data.h"
#include "flight/base_plane_moving.h"
#include "flight/game_moving_manager.h"
#include "game/game_world.h"
#include "persistence/player_data.h"
#include "pools_audio/pool_extension.h"
#include "scenes/game_scenes.h"

namespace pelorin {
namespace {

using testing::GameWorld;

void PostSpeedUp(bool on) {
    ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::SpeedUp, std::any(on));
}

std::vector<float> LapScales() {
    std::vector<float> scales;
    for (const FlyingPlane& plane : GameMovingManager::Instance->_FlyingPlanes) scales.push_back(plane.lap.TimeScale());
    return scales;
}

TEST(SpeedUpAtStart, TheLatestSwitchWinsOverThePlanesStillWaitingToJoin) {
    constexpr int Planes = 4;
    GameWorld game;
    ASSERT_TRUE(game.Boot());
    for (int i = 0; i < Planes; ++i) {
        PlayerData::SaveItemStatic(1, i % 2, i / 2);
        PlayerData::SaveItemMoving(1, i % 2, i / 2);
    }
    PlayerData::SaveTutorial(static_cast<int>(TutorialEnums::TutorialId::HowToPlayGame), true);
    game.World().GetEngine().Scenes().LoadScene(GameScenes::SceneInit);
    auto restored = [] {
        const GameMovingManager* track = GameMovingManager::Instance.Get();
        return track && track->_FlyingPlanes.size() == Planes;
    };
    for (int frame = 0; frame < 600 && !restored(); ++frame) game.World().Step();
    ASSERT_TRUE(restored()) << "the board relaunched its flying planes";

    // On in the same frame as the restore: each plane's join, whenever its wait ends, goes to 4.5,
    // and the boost does not cut the waits short.
    std::vector<Vector3> start;
    for (const FlyingPlane& plane : GameMovingManager::Instance->_FlyingPlanes)
        start.push_back(plane.moving->GetTransform().Position());
    PostSpeedUp(true);
    game.World().Step(3);
    int waiting = 0;
    for (std::size_t i = 0; i < start.size(); ++i)
        if (GameMovingManager::Instance->_FlyingPlanes[i].moving->GetTransform().Position() == start[i]) ++waiting;
    EXPECT_GT(waiting, 0);
    game.World().StepSeconds(1.0);
    EXPECT_EQ(LapScales(), std::vector<float>(Planes, GameMovingManager::SpeedBoost));

    // Planes joining while the boost runs, and the boost ending during their wait.
    const ItemNodeData* level1 = GameCatalogue::GetTables().planes->GetDataItemWithLevel(1);
    for (int i = 0; i < Planes; ++i) {
        SceneObject* flying = PoolExtension::GetPool(PoolEnums::PoolId::BaseItemMoving, true);
        ASSERT_NE(flying, nullptr);
        auto* copy = flying->GetComponent<BasePlaneMoving>();
        ASSERT_NE(copy, nullptr);
        copy->SetItemData(level1, "");
        copy->Register(-1);
    }
    game.World().Step(2);
    PostSpeedUp(false);
    game.World().StepSeconds(1.0);
    EXPECT_EQ(LapScales(), std::vector<float>(2 * Planes, GameMovingManager::SpeedNormal));
}

}  // namespace
}  // namespace pelorin
