// Reaching a new player level on the real main scene: a short celebration names the new level
// and what grew (cells, runway slots), goes by itself, and play goes on under it.
#include <gtest/gtest.h>

#include <string>

#include "board/game_manager.h"
#include "board/node_component.h"
#include "core/contains.h"
#include "game/game_world.h"
#include "hud/game_action_manager.h"
#include "hud/level_up_banner.h"
#include "localization/application_language.h"
#include "localization/text_format.h"
#include "persistence/player_data.h"
#include "platform/ui/group_opacity.h"

namespace pelorin {
namespace {

using testing::GameWorld;

TEST(LevelUpCelebration, NamesTheLevelAndWhatGrewWithoutStoppingPlay) {
    GameWorld game;
    ASSERT_TRUE(game.Boot());
    PlayerData::SaveItemStatic(1, 0, 0);
    PlayerData::SaveItemStatic(1, 1, 0);
    game.OpenMainScene();
    GameManager& board = game.Board();
    GameActionManager& effects = *GameActionManager::Instance.Get();
    LevelUpBanner* banner = LevelUpBanner::Instance.Get();
    ASSERT_NE(banner, nullptr);
    SceneObject& root = *banner->_TransformBanner.Get();
    EXPECT_FALSE(root.ActiveSelf());
    auto shown = [&] { return root.ActiveInHierarchy() && GroupOpacity::EffectiveAlpha(root) > 0.5f; };

    // Level 2 grows the board from 4 to 6 cells and keeps 2 runway slots: only the cells are told.
    effects.SetExp(Contains::ExpNeedReach);
    ASSERT_EQ(PlayerData::Level, 2);
    game.World().StepSeconds(0.5);
    EXPECT_TRUE(shown());
    EXPECT_EQ(banner->_TextLevel->text, TextFormat::Format(ApplicationLanguage::Text_label_level_up, {"2"}));
    EXPECT_EQ(banner->_TextGrowth->text, TextFormat::Format(ApplicationLanguage::Text_description_level_up_cells, {"4", "6"}));
    EXPECT_FALSE(ApplicationLanguage::Text_label_level_up.empty());

    // Play goes on under it: a merge made while it shows.
    EXPECT_TRUE(board._IsTouchReady);
    game.World().Drag(game.CellCentre(1, 0), game.CellCentre(0, 0));
    game.World().StepSeconds(0.5);
    ASSERT_NE(game.Node(0, 0), nullptr);
    EXPECT_EQ(game.Node(0, 0)->GetLevel(), 2);

    // It goes by itself within a few seconds.
    game.World().StepSeconds(3.0);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(root.ActiveSelf());

    // Level 3 grows both: 6 to 7 cells and 2 to 3 slots.
    effects.SetExp(Contains::ExpNeedReach - PlayerData::Exp);
    ASSERT_EQ(PlayerData::Level, 3);
    game.World().StepSeconds(0.5);
    EXPECT_TRUE(shown());
    EXPECT_EQ(banner->_TextGrowth->text,
              TextFormat::Format(ApplicationLanguage::Text_description_level_up_cells, {"6", "7"}) + "\n" +
                  TextFormat::Format(ApplicationLanguage::Text_description_level_up_slots, {"2", "3"}));
    EXPECT_EQ(board._MaxBaseActive, 3);
}

}  // namespace
}  // namespace pelorin
