// The flying rewards on the real main scene: ten coins start one after another like the
// diamonds, and the caller hears back when the last has landed.
#include <gtest/gtest.h>

#include "game/game_world.h"
#include "hud/game_action_manager.h"

namespace pelorin {
namespace {

using testing::GameWorld;

TEST(RewardFlight, TenCoinsStartTwoFifteenthsOfASecondApart) {
    GameWorld game;
    ASSERT_TRUE(game.Boot());
    game.OpenMainScene();
    GameActionManager* effects = GameActionManager::Instance.Get();
    ASSERT_NE(effects, nullptr);
    int landed = 0;
    const double start = game.World().GetEngine().Time();
    effects->InstanceFxCoins({0, 0, 0}, {1, 5, 0}, 10, [&] { ++landed; });
    // The tenth starts after 9 x 0.2 / 3 s, grows in 0.1 s, waits 0.1 s and flies 0.5 s.
    const double lastLanding = 9 * 0.2 / 3 + 0.7;
    while (game.World().GetEngine().Time() < start + lastLanding - 0.05) game.World().Step();
    EXPECT_EQ(landed, 0);
    while (game.World().GetEngine().Time() < start + lastLanding + 0.05) game.World().Step();
    EXPECT_EQ(landed, 1);
}

}  // namespace
}  // namespace pelorin
