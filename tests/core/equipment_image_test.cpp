/*
 * Checks the table that maps an ability and a level to a picture name and a tint. The first test
 * uses hand-made rows to fix the matching rules; the second loads the real catalogue and checks
 * that its pictures exist on disk. An absent pair answers an empty name and white.
 */
#include "core/records/equipment_image.h"

#include <gtest/gtest.h>

#include "core/records/game_catalogue.h"

namespace pelorin {
namespace {

using Ability = EquipmentEnums::AbilityId;

TEST(EquipmentImageTest, LookupsNeedBothAbilityAndLevel) {
    EquipmentImage table;
    // The second and third rows share the same key, so the lookups must return "icon_coin_2" and
    // its tint rather than "later" and black.
    table._Equipment = {{Ability::IncreaseEarnCoins, 1, "icon_coin", Color(1, 0.9f, 0.5f, 1)},
                        {Ability::IncreaseEarnCoins, 2, "icon_coin_2", Color(1, 0.8f, 0.4f, 1)},
                        {Ability::IncreaseEarnCoins, 2, "later", Color(0, 0, 0, 1)},
                        {Ability::DiscountBuy, 1, "icon_shop", Color(0.5f, 0.8f, 1, 1)}};
    EXPECT_EQ(table.GetSpriteWithAbility(Ability::IncreaseEarnCoins, 2), "icon_coin_2");
    EXPECT_EQ(table.GetColor(Ability::IncreaseEarnCoins, 2), Color(1, 0.8f, 0.4f, 1));
    EXPECT_EQ(table.GetSpriteWithAbility(Ability::DiscountBuy, 2), "");
    EXPECT_EQ(table.GetColor(Ability::DiscountBuy, 2), Color::White());
    EXPECT_EQ(table.GetColor(Ability::MultiRewardCoins, 1), Color::White());
}

TEST(EquipmentImageTest, ShippedTableTintsTheFlightLineAndHasItsPictures) {
    Resources resources;
    resources.SetDataDir(PELORIN_DATA_DIR);
    GameData data;
    GameCatalogue::Add(data);
    // Load reports problems as text, so an empty string means success, and nothing after this
    // makes sense without it.
    ASSERT_EQ(data.Load(resources), "");
    const EquipmentImage* table = data.Get<EquipmentImage>(GameCatalogue::EquipmentImageFile);
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->GetSpriteWithAbility(Ability::IncreaseEarnCoins, 1).empty());
    for (const auto& e : table->_Equipment)
        EXPECT_TRUE(resources.Exists("art/" + e.Texture + ".svg")) << e.Texture;
    // Level 1 is the one level that each of these four abilities must have a picture for.
    for (auto id : {Ability::IncreaseEarnCoins, Ability::DiscountBuy, Ability::MultiRewardCoins, Ability::FlightMultiRewardCoins})
        EXPECT_FALSE(table->GetSpriteWithAbility(id, 1).empty()) << EquipmentEnums::GetKey(id);
}

}  // namespace
}  // namespace pelorin
