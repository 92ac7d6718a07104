// The slot markers and their "taken/total" counter on the runway: at every slot count the player
// levels bring, they stand side by side in the runway's clear middle band, between the threshold
// bars at its ends, without touching each other.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "board/game_manager.h"
#include "core/game_config.h"
#include "game/game_world.h"
#include "hud/game_action_manager.h"
#include "persistence/player_data.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_text.h"
#include "scenes/scene_layout.h"

namespace pelorin {
namespace {

using testing::GameWorld;
using L = SceneLayout;

TEST(SlotRow, MarkersAndCounterFitTheRunwayAtEverySlotCount) {
    GameWorld game;
    ASSERT_TRUE(game.Boot());
    game.OpenMainScene();
    GameManager& board = game.Board();
    GameActionManager& levels = *GameActionManager::Instance.Get();
    const float bandLeft = L::RunwayPosition.x - L::RunwayClearHalfWidth;
    const float bandRight = L::RunwayPosition.x + L::RunwayClearHalfWidth;
    const float runwayBottom = L::RunwayPosition.y - L::RunwaySprite.y / 2;
    const float runwayTop = L::RunwayPosition.y + L::RunwaySprite.y / 2;

    int checkedUpTo = 0;
    for (int level = 1; level <= 40 && PlayerData::Level == level; ++level) {
        const int n = board._MaxBaseActive;
        ASSERT_GT(n, 0);
        board._NumberBaseActive = n;  // the widest counter: "n/n"
        board.UpdateBaseActiveForEarning();
        float previousRight = bandLeft;
        for (int i = 0; i < n; ++i) {
            const SpriteRenderer& marker = *board._RendererBaseActive[static_cast<std::size_t>(i)].Get();
            const Transform& t = marker.GetTransform();
            const float half = marker.size.x * std::abs(t.LossyScale().x) / 2;
            const Vector3 at = t.Position();
            EXPECT_GT(at.x - half, previousRight) << n << " slots, marker " << i;
            EXPECT_GT(at.y - half, runwayBottom) << n << " slots";
            EXPECT_LT(at.y + half, runwayTop) << n << " slots";
            previousRight = at.x + half;
        }
        const WorldText& counter = *board._TextBaseActive.Get();
        ASSERT_EQ(counter.text, std::to_string(n) + "/" + std::to_string(n));
        const float textLeft = counter.GetTransform().Position().x;
        // A digit or slash of the game's font is at most 0.6 of the line height wide.
        const float lineHeight = counter.size * std::abs(counter.GetTransform().LossyScale().y);
        const float textRight = textLeft + 0.6f * lineHeight * static_cast<float>(counter.text.size());
        EXPECT_GT(textLeft, previousRight) << n << " slots: the counter clears the last marker";
        EXPECT_LT(textRight, bandRight) << n << " slots: the counter stays off the threshold bars";
        checkedUpTo = n;
        levels.LevelUp();
    }
    EXPECT_EQ(checkedUpTo, 8) << "the slot counts up to the most the levels give";
}

}  // namespace
}  // namespace pelorin
