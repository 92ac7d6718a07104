/*
 * Covers the weighted draw of a plane level from the row of a player's level, the reward icon
 * lookup, and the shipped tables behind both. Hand-made rows with seeded generators fix the
 * fallbacks and the odds. The last test loads the real catalogue and checks that each player level
 * has a usable row, so a draw there does not depend on a fallback.
 */
#include "core/records/random_reward.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "core/records/game_catalogue.h"
#include "core/records/item_node_group_data.h"
#include "core/records/level_data.h"
#include "core/records/reward_icon.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

using Row = RandomReward::RandomRewardProperty;

RandomReward Table(std::vector<Row> rows) {
    RandomReward t;
    t._RewardProperties = std::move(rows);
    return t;
}

TEST(RandomRewardTest, PlayerLevelPicksTheRowOrFallsBack) {
    // Each row is a player level followed by pairs of plane level and weight. One pair per row
    // makes the result independent of the seed.
    RandomReward t = Table({{1, {{11, 1}}}, {2, {{12, 1}}}, {5, {{15, 1}}}});
    Random random(7);
    EXPECT_EQ(t.GetRandomItemLevel(2, random), 12);
    EXPECT_EQ(t.GetRandomItemLevel(3, random), 1);  // no row, but a higher one exists
    EXPECT_EQ(t.GetRandomItemLevel(9, random), 15);  // above every row: the highest row
    EXPECT_EQ(Table({}).GetRandomItemLevel(1, random), 1);
    // A row where nothing can win lets the walk go on to a later row of the same level.
    EXPECT_EQ(Table({{2, {}}, {2, {{6, 1}}}}).GetRandomItemLevel(2, random), 6);
    // The row matches, but its only weight is 0 and no later row follows, so the answer is 1 and
    // not 9.
    EXPECT_EQ(Table({{4, {{9, 0}}}}).GetRandomItemLevel(4, random), 1);
}

TEST(RandomRewardTest, WeightsAreDrawnStrictlyBelowTheRunningTotal) {
    // The running totals are 0, 30 and 100. A draw of 0 is not below 0, so it passes over 7 and
    // lands on 8, as do draws up to 29; 30 to 99 give 9.
    RandomReward t = Table({{1, {{7, 0}, {8, 30}, {9, 70}}}});
    Random random(99);
    std::map<int, int> seen;
    for (int i = 0; i < 2000; ++i) ++seen[t.GetRandomItemLevel(1, random)];
    EXPECT_EQ(seen.count(7), 0u);  // a zero weight never wins, not even for the draw 0
    // Over 2000 draws the share has a standard deviation of about 0.01, so 0.04 leaves wide room
    // while still catching wrong weights.
    EXPECT_NEAR(seen[8] / 2000.0, 0.3, 0.04);
    EXPECT_NEAR(seen[9] / 2000.0, 0.7, 0.04);
}

TEST(RandomRewardTest, DrawsFromTheEnginesRandomSource) {
    testing::TestWorld world;
    RandomReward t = Table({{1, {{3, 1}, {4, 1}}}});
    std::map<int, int> seen;
    // This overload takes no generator, so it needs the world above to be alive. With even odds,
    // 50 draws practically always show both levels.
    for (int i = 0; i < 50; ++i) ++seen[t.GetRandomItemLevel(1)];
    EXPECT_EQ(seen.size(), 2u);
}

TEST(RewardIconTest, FirstMatchOrNoIcon) {
    RewardIcon icons;
    icons._RewardIconProperties = {{RewardEnums::RewardId::Box, "box_rare"}, {RewardEnums::RewardId::Box, "box_epic"}};
    EXPECT_EQ(icons.GetIcon(RewardEnums::RewardId::Box), "box_rare");
    EXPECT_EQ(icons.GetIcon(RewardEnums::RewardId::Diamonds), "");
}

TEST(ShippedBoxTablesTest, EveryPlayerLevelDrawsExistingPlanes) {
    Resources resources;
    resources.SetDataDir(PELORIN_DATA_DIR);
    GameData data;
    GameCatalogue::Add(data);
    ASSERT_EQ(data.Load(resources), "");
    const auto* levels = data.Get<LevelData>(GameCatalogue::LevelDataFile);
    const auto* group = data.Get<ItemNodeGroupData>(GameCatalogue::ItemNodeGroupDataFile);
    for (const char* file : {GameCatalogue::RandomRewardFile, GameCatalogue::RandomTouchBoxFile}) {
        SCOPED_TRACE(file);
        const RandomReward* boxes = data.Get<RandomReward>(file);
        ASSERT_NE(boxes, nullptr);
        for (const auto& level : levels->_LevelProperties) {
            // Keeps the first row of this player level, the one a draw tries first, so a later
            // duplicate cannot hide a bad one.
            const Row* row = nullptr;
            for (const auto& r : boxes->_RewardProperties)
                if (r.Level == level.Level && !row) row = &r;
            ASSERT_NE(row, nullptr) << "no row for player level " << level.Level;
            int total = 0;
            for (const auto& d : row->Details) {
                EXPECT_GE(d.ItemLevel, 1);
                EXPECT_LE(d.ItemLevel, group->GetMaxLevel());
                EXPECT_GE(d.Percent, 0);
                total += d.Percent;
            }
            // Individual weights may be 0, but a row whose weights are all 0 could never produce a
            // plane.
            EXPECT_GT(total, 0) << "player level " << level.Level;
        }
    }
    const RewardIcon* icons = data.Get<RewardIcon>(GameCatalogue::RewardIconFile);
    ASSERT_NE(icons, nullptr);
    // Walks the reward ids by number, so each value from 0 to 4 needs both an icon name and its
    // picture file.
    for (int id = 0; id <= 4; ++id) {
        const std::string& icon = icons->GetIcon(static_cast<RewardEnums::RewardId>(id));
        EXPECT_TRUE(!icon.empty() && resources.Exists("art/" + icon + ".svg")) << "reward " << id << ": " << icon;
    }
}

}  // namespace
}  // namespace pelorin
