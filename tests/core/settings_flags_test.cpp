/*
 * Checks three small lookups for what they answer when a value is stored, missing or odd. The
 * first two tests go through a TestWorld, whose preferences start without the audio switches and
 * which clears shared values. The table test fills its records by hand and needs no world.
 */
#include <gtest/gtest.h>

#include "core/records/color_data.h"
#include "core/contains.h"
#include "core/records/currency_image.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

TEST(Contains, AudioSwitchesAreOnOnlyForAStoredOne) {
    testing::TestWorld world;
    EXPECT_TRUE(Contains::IsSoundOn());
    EXPECT_TRUE(Contains::IsMusicOn());

    Contains::SetIsSoundOn(false);
    EXPECT_EQ(world.Prefs().GetInt("IsSoundOn", -1), 0);
    EXPECT_FALSE(Contains::IsSoundOn());
    EXPECT_TRUE(Contains::IsMusicOn());
    Contains::SetIsSoundOn(true);
    EXPECT_EQ(world.Prefs().GetInt("IsSoundOn", -1), 1);

    // A stored 2 must read as off, so a getter that only tested for non-zero would fail here.
    world.Prefs().SetInt("IsMusicOn", 2);
    EXPECT_FALSE(Contains::IsMusicOn());
}

TEST(Contains, SharedValuesStartOverInAFreshProcessState) {
    {
        // The inner scope ends the first world before the second begins; the values are static and
        // would otherwise carry over.
        testing::TestWorld world;
        Contains::MultiRewardCoins = 0.5f;
        Contains::NumberTimeOpenShop = 3;
    }
    testing::TestWorld world;
    EXPECT_EQ(Contains::MultiRewardCoins, 0.0f);
    EXPECT_EQ(Contains::NumberTimeOpenShop, 0);
}

TEST(EditorTables, LookupsMissAsNoIconAndWhite) {
    CurrencyImage icons;
    // Two rows share one id on purpose: the first must win.
    icons._CurrencyProperties = {{CurrencyEnums::CurrencyId::Cash, "icon_coin"},
                                 {CurrencyEnums::CurrencyId::Cash, "second_coin"}};
    EXPECT_EQ(icons.GetIconCurrency(CurrencyEnums::CurrencyId::Cash), "icon_coin");
    EXPECT_EQ(icons.GetIconCurrency(CurrencyEnums::CurrencyId::Coca), "");

    ColorData colors;
    colors._ColorProperties = {{3, Color(1, 0, 0)}};
    EXPECT_EQ(colors.GetColor(3), Color(1, 0, 0));
    EXPECT_EQ(colors.GetColor(4), Color::White());
}

}  // namespace
}  // namespace pelorin
