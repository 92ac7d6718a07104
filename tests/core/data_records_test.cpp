/*
 * Exercises the lookups of four record tables: planes by level or index, player levels, node
 * pictures and box icons. Each test fills the tables' vectors by hand, so no data file is read,
 * then asks for keys that are present, repeated or absent. What an absent key answers depends on
 * the lookup: the last record, nullptr, -1 or an empty string.
 */
#include <gtest/gtest.h>

#include "core/records/box_data.h"
#include "core/records/item_node_group_data.h"
#include "core/records/item_node_image.h"
#include "core/records/level_data.h"

namespace pelorin {
namespace {

// Makes one record per listed level, in the order given, so {5, 2, 5} yields two records both
// named "plane 5" until a test renames one.
ItemNodeGroupData GroupWithLevels(std::initializer_list<int> levels) {
    ItemNodeGroupData group;
    for (int level : levels) {
        ItemNodeData d;
        d.Level = level;
        d.Name = "plane " + std::to_string(level);
        group._ItemNodeDatas.push_back(d);
    }
    return group;
}

TEST(DataRecordsTest, PlaneLookupFallsBackToTheLastRecord) {
    ItemNodeGroupData group;
    for (int level = 1; level <= 30; ++level) group._ItemNodeDatas.push_back(GroupWithLevels({level})._ItemNodeDatas[0]);
    EXPECT_EQ(group.GetDataItemWithLevel(7)->Level, 7);
    EXPECT_EQ(group.GetDataItemWithLevel(31)->Level, 30);
    // Level 0 is nearer to the first record, yet it answers level 30 just as 31 does: the fallback
    // is the last record, not the closest.
    EXPECT_EQ(group.GetDataItemWithLevel(0)->Level, 30);
    EXPECT_EQ(group.GetMaxLevel(), 30);

    // With no last record to fall back on, the lookup answers nullptr, so callers must check
    // before dereferencing.
    ItemNodeGroupData empty;
    EXPECT_EQ(empty.GetDataItemWithLevel(1), nullptr);
    EXPECT_EQ(empty.GetMaxLevel(), 0);
}

TEST(DataRecordsTest, PlaneGroupKeepsArrayOrderAndTheFirstMatchWins) {
    ItemNodeGroupData group = GroupWithLevels({5, 2, 5});
    group._ItemNodeDatas[2].Name = "second five";
    EXPECT_EQ(group.GetMaxLevel(), 5);
    EXPECT_EQ(group.GetDataWithIndex(0)->Level, 5);
    EXPECT_EQ(group.GetDataItemWithLevel(5)->Name, "plane 5");
    EXPECT_EQ(group.GetSize(), 3);
    EXPECT_EQ(group.GetDataWithIndex(3), nullptr);
    EXPECT_EQ(group.GetDataWithIndex(-1), nullptr);
    EXPECT_EQ(GroupWithLevels({-3, -1}).GetMaxLevel(), 0);  // negative levels never count
}

TEST(DataRecordsTest, LevelTableLookups) {
    LevelData table;
    // Rows are deliberately unsorted and skip levels 4 to 7. The columns are level, experience,
    // board size and slots in play.
    table._LevelProperties = {{3, 300, 8, 3}, {1, 100, 4, 2}, {2, 200, 6, 2}, {8, 0, 16, 6}};
    EXPECT_EQ(table.GetMaxLevel(), 8);
    EXPECT_EQ(table.GetSize(), 4);
    EXPECT_EQ(table.GetExpWithLevel(2), 200);
    EXPECT_EQ(table.GetMaxItemWithLevel(1), 4);
    EXPECT_EQ(table.GetMaxItemInPlayWithLevel(3), 3);
    // No row for level 7: no experience, the last row's board and slots.
    EXPECT_EQ(table.GetExpWithLevel(7), -1);
    EXPECT_EQ(table.GetMaxItemWithLevel(7), 16);
    EXPECT_EQ(table.GetMaxItemInPlayWithLevel(7), 6);
    EXPECT_EQ(LevelData{}.GetMaxLevel(), 0);
}

TEST(DataRecordsTest, PictureTablesTakeTheFirstMatchOrNoPicture) {
    ItemNodeImage images;
    images._Item = {{1, "plane_01"}, {2, "plane_02"}, {2, "other_02"}};
    EXPECT_EQ(images.GetSpriteWithLevel(2), "plane_02");
    EXPECT_EQ(images.GetSpriteWithLevel(3), "");

    BoxData boxes;
    boxes._BoxProperties = {{BoxEnums::BoxId::RewardBox, "box_rare"}, {BoxEnums::BoxId::RewardBox, "box_epic"}};
    EXPECT_EQ(boxes.GetIcon(BoxEnums::BoxId::RewardBox), "box_rare");
    EXPECT_EQ(boxes.GetIcon(BoxEnums::BoxId::ShopBox), "");
}

}  // namespace
}  // namespace pelorin
