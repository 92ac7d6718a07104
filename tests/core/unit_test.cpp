/*
 * Checks that a suffix is picked by position, that an index past the end takes the last one, and
 * that a negative index or an empty table gives an empty text.
 */
#include "core/unit.h"

#include <gtest/gtest.h>

#include <set>

#include "core/records/game_data.h"

namespace pelorin {
namespace {

TEST(UnitTest, SuffixByPositionWithTheLastForUnitsBeyondTheTable) {
    Unit unit;
    // The ids are out of order on purpose: a lookup by Id would answer "M" for 3, where position
    // gives "B".
    unit._UnitProperties = {{7, "K"}, {3, "M"}, {9, "B"}};
    EXPECT_EQ(unit.GetExtensionWithIndex(0), "K");
    EXPECT_EQ(unit.GetExtensionWithIndex(1), "M");  // by position; Id is not a key
    EXPECT_EQ(unit.GetExtensionWithIndex(3), "B");
    EXPECT_EQ(unit.GetExtensionWithIndex(40), "B");
    EXPECT_EQ(unit.GetExtensionWithIndex(-1), "");
    EXPECT_EQ(Unit{}.GetExtensionWithIndex(0), "");
}

TEST(UnitTest, ShippedSuffixesRunKMBTThenLetterPairs) {
    Resources resources;
    resources.SetDataDir(PELORIN_DATA_DIR);
    GameData data;
    data.Add<Unit>(Unit::AssetFile);
    ASSERT_EQ(data.Load(resources), "");
    const Unit* unit = data.Get<Unit>(Unit::AssetFile);
    ASSERT_NE(unit, nullptr);
    ASSERT_GE(unit->_UnitProperties.size(), 20u);
    const char* start[] = {"K", "M", "B", "T", "aa", "ab"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(unit->GetExtensionWithIndex(i), start[i]);
    std::set<std::string> seen;
    // The insert fails on a repeated suffix, which would make two different amounts read alike.
    for (const auto& u : unit->_UnitProperties) EXPECT_TRUE(seen.insert(u.Extension).second) << u.Extension;
}

}  // namespace
}  // namespace pelorin
