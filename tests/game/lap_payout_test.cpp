// The lap payout rising from the end line on the real main scene: "+N" with a dark ring, and all
// of it on the screen although the end line stands near its right edge.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "board/game_manager.h"
#include "flight/fx_coin.h"
#include "game/game_world.h"
#include "persistence/player_data.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/scene_layout.h"

namespace pelorin {
namespace {

using testing::GameWorld;

TEST(LapPayout, ThePayoutReadsAsAGainAndStaysOnTheScreen) {
    GameWorld game;
    ASSERT_TRUE(game.Boot());
    PlayerData::SaveItemStatic(4, 0, 0);
    PlayerData::SaveItemMoving(4, 0, 0);
    game.OpenMainScene();
    const FXCoin* shown = nullptr;
    for (int frame = 0; frame < 60 * 30 && !shown; ++frame) {
        game.World().Step();
        for (const FXCoin* coin : game.World().GetEngine().FindObjectsOfType<FXCoin>())
            if (coin->GetObject().ActiveInHierarchy()) shown = coin;
    }
    ASSERT_NE(shown, nullptr) << "no lap was paid";
    const WorldText& amount = *shown->_TextCoins.Get();
    ASSERT_EQ(amount.text.front(), '+');
    EXPECT_GT(amount.outline, 0);

    // Every part within the screen: the text (at most 0.6 of its line height per character) and
    // the coin beside it.
    const float edge = SceneLayout::ScreenHalfWidth;
    const Vector3 at = amount.GetTransform().Position();
    const float width = 0.6f * amount.size * static_cast<float>(amount.text.size());
    const float left = amount.anchor == TextAnchor::MiddleRight ? at.x - width : at.x;
    EXPECT_GT(left, -edge);
    EXPECT_LT(left + width, edge) << amount.text;
    for (const SpriteRenderer* icon : shown->GetObject().GetComponentsInChildren<SpriteRenderer>())
        EXPECT_LT(icon->GetTransform().Position().x + icon->size.x / 2, edge);
}

}  // namespace
}  // namespace pelorin
