// The tables shipped in data/assets/ load and hang together the way the board relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/ids/currency_enums.h"
#include "core/records/color_data.h"
#include "core/records/currency_image.h"
#include "core/records/game_catalogue.h"
#include "core/records/box_data.h"
#include "core/records/item_node_group_data.h"
#include "core/records/item_node_image.h"
#include "core/records/level_data.h"
#include "core/records/mission_icon.h"
#include "core/records/mission_table.h"

namespace pelorin {
namespace {

// Loads every table the catalogue registers from the shipped data directory before each test. The
// tests then compare tables with each other, which no single table's loader could do.
class ShippedAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        resources.SetDataDir(PELORIN_DATA_DIR);
        GameCatalogue::Add(data);
        // Load answers with an error text, empty on success. A fatal failure in SetUp keeps the
        // test body from running, so the tests can use group and levels without a null check.
        ASSERT_EQ(data.Load(resources), "");
        group = data.Get<ItemNodeGroupData>(GameCatalogue::ItemNodeGroupDataFile);
        levels = data.Get<LevelData>(GameCatalogue::LevelDataFile);
        ASSERT_NE(group, nullptr);
        ASSERT_NE(levels, nullptr);
    }
    // Looks for the picture file behind a sprite name. The empty name is refused first, as it
    // would ask for "art/.svg". The check is not fatal, so a loop over a table reports each
    // missing picture in one run.
    void ExpectSprite(const std::string& name) {
        EXPECT_TRUE(!name.empty() && resources.Exists("art/" + name + ".svg")) << "no sprite \"" << name << "\"";
    }
    // Expands a value and its unit, a power of 1000, into one number: 2.5 with unit 2 is
    // 2,500,000. Amounts with different units can only be compared this way or by unit first.
    static double Amount(float value, int unit) { return value * std::pow(1000.0, unit); }

    Resources resources;
    GameData data;
    const ItemNodeGroupData* group = nullptr;
    const LevelData* levels = nullptr;
};

TEST_F(ShippedAssetsTest, PlaneLevelsRiseByOneAndEveryCurveGrows) {
    ASSERT_GE(group->GetSize(), 30);
    // Together with the Level check in the loop this makes the levels run from 1 to the table's
    // size without a gap.
    EXPECT_EQ(group->GetMaxLevel(), group->GetSize());
    for (int i = 0; i < group->GetSize(); ++i) {
        const ItemNodeData& d = *group->GetDataWithIndex(i);
        SCOPED_TRACE(d.Name);
        EXPECT_EQ(d.Level, i + 1);  // a merge makes the next record
        EXPECT_FALSE(d.Name.empty());
        EXPECT_GT(d.PerCircleTime, 0);
        EXPECT_GT(d.Exp, 0);
        EXPECT_GE(d.PricesCoefficient, 1);
        EXPECT_GE(d.BuyFromLevel, 1);
        EXPECT_LE(d.BuyFromLevel, d.Level);
        // Normal form, so the unit-first comparisons of amounts hold.
        EXPECT_GE(d.ProfitPerSec, 1);
        // A value of 1500 with unit 0 would break unit-first order: it is more than 1.2 with unit
        // 1, which is 1200, yet would rank below it.
        EXPECT_LT(d.ProfitPerSec, 1000);
        EXPECT_GE(d.Prices, 1);
        EXPECT_LT(d.Prices, 1000);
        // The first record has no level below it to compare with.
        if (i == 0) continue;
        const ItemNodeData& below = *group->GetDataWithIndex(i - 1);
        // One plane of this level must earn more than the two it was merged from.
        EXPECT_GT(Amount(d.ProfitPerSec, d.ProfitPerSecUnit), 2 * Amount(below.ProfitPerSec, below.ProfitPerSecUnit));
        // The bare numbers may fall from one level to the next when the unit rises: 1.2 with unit
        // 1 is dearer than 900 with unit 0.
        EXPECT_GT(Amount(d.Prices, d.PricesUnit), Amount(below.Prices, below.PricesUnit));
        EXPECT_GE(d.Exp, below.Exp);
        EXPECT_GE(d.BuyFromLevel, below.BuyFromLevel);
    }
}

TEST_F(ShippedAssetsTest, PlayerLevelsGrowTheBoardAndTheSlotsStepByStep) {
    ASSERT_GE(levels->GetSize(), 30);
    const auto& rows = levels->_LevelProperties;
    EXPECT_EQ(rows.front().MaxItem, 4);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        SCOPED_TRACE("player level " + std::to_string(r.Level));
        EXPECT_EQ(r.Level, static_cast<int>(i) + 1);
        // The last row is exempt because its LevelUpExp is 0, which is checked after the loop.
        if (i + 1 < rows.size()) {
            EXPECT_GT(r.LevelUpExp, 0);
        }
        EXPECT_LE(r.MaxItem, 16);  // the scene's 4 x 4 board
        EXPECT_GE(r.MaxItemInPlay, 1);
        // Strictly less, so at least one cell stays outside the number allowed in play.
        EXPECT_LT(r.MaxItemInPlay, r.MaxItem);
        if (i == 0) continue;
        const auto& below = rows[i - 1];
        // The top row's 0 would otherwise count as a fall from the row below it.
        if (r.LevelUpExp > 0) {
            EXPECT_GE(r.LevelUpExp, below.LevelUpExp);
        }
        EXPECT_GE(r.MaxItem, below.MaxItem);
        // Leaving the 2 x 2 board goes to four columns: its cells (1, 0), (0, 1), (1, 1) become
        // cells 1, 4 and 5, so the next size must keep cell 5.
        if (below.MaxItem <= 4 && r.MaxItem > 4) {
            // Cells count from 0, so cell 5 exists only from a size of 6; a step from 4 to 5 would
            // lose it.
            EXPECT_GE(r.MaxItem, 6);
        }
        EXPECT_GE(r.MaxItemInPlay, below.MaxItemInPlay);
        // Each level adds one at most, so a jump from 2 to 4 in the table fails here.
        EXPECT_LE(r.MaxItemInPlay, below.MaxItemInPlay + 1);
    }
    EXPECT_EQ(rows.back().LevelUpExp, 0);  // the top level shows MAX
    EXPECT_EQ(rows.back().MaxItem, 16);
}

TEST_F(ShippedAssetsTest, EveryPlaneLevelHasItsPicturesAndTrailColour) {
    for (const char* file : {GameCatalogue::ItemImageBoardFile, GameCatalogue::ItemImageIconFile, GameCatalogue::ItemImageMovingFile,
                             GameCatalogue::ItemImageShopFile, GameCatalogue::ItemImageSuperMergeFile, GameCatalogue::ItemImageUnlockFile}) {
        SCOPED_TRACE(file);
        const ItemNodeImage* images = data.Get<ItemNodeImage>(file);
        ASSERT_NE(images, nullptr);
        // The levels come from the plane table and not from the picture table, so a plane without
        // a picture entry is found.
        for (const auto& d : group->_ItemNodeDatas) ExpectSprite(images->GetSpriteWithLevel(d.Level));
    }
    const ColorData* colours = data.Get<ColorData>(GameCatalogue::ColorDataFile);
    ASSERT_NE(colours, nullptr);
    // The levels are collected by hand because GetColor answers white for a missing level, which
    // would hide the gap.
    std::set<int> coloured;
    for (const auto& c : colours->_ColorProperties) coloured.insert(c.Level);
    for (const auto& d : group->_ItemNodeDatas) EXPECT_TRUE(coloured.count(d.Level)) << "level " << d.Level;
}

TEST_F(ShippedAssetsTest, EveryBoxKindAndCurrencyHasAPicture) {
    const BoxData* boxes = data.Get<BoxData>(GameCatalogue::BoxDataFile);
    ASSERT_NE(boxes, nullptr);
    for (auto id : {BoxEnums::BoxId::RandomBox, BoxEnums::BoxId::RewardBox, BoxEnums::BoxId::ShopBox})
        ExpectSprite(boxes->GetIcon(id));
    const CurrencyImage* currencies = data.Get<CurrencyImage>(GameCatalogue::CurrencyImageFile);
    ASSERT_NE(currencies, nullptr);
    // The bound is written out: a currency with an id above 4 is checked only once this is raised.
    for (int id = 0; id <= 4; ++id) ExpectSprite(currencies->GetIconCurrency(static_cast<CurrencyEnums::CurrencyId>(id)));
}

// Both mission lists have several stages per mission, every own-plane stage names a shipped plane
// level, and every mission kind has its icon.
TEST_F(ShippedAssetsTest, MissionListsHaveStagesOfRealPlanesAndIcons) {
    // An empty text means that every plane level the missions name is in the plane table.
    EXPECT_EQ(GameCatalogue::CheckMissionPlaneLevels(data), "");
    const MissionIcon* icons = data.Get<MissionIcon>(GameCatalogue::MissionIconFile);
    ASSERT_NE(icons, nullptr);
    for (const char* file : {GameCatalogue::MissionDailyFile, GameCatalogue::MissionNormalFile}) {
        SCOPED_TRACE(file);
        const MissionTable* table = data.Get<MissionTable>(file);
        ASSERT_NE(table, nullptr);
        EXPECT_GE(table->_Missions.size(), 3u);
        for (const MissionData& m : table->_Missions) {
            EXPECT_GE(m.GetStageCount(), 3);
            ExpectSprite(icons->GetIcon(m.GetId()));
        }
    }
}

// Loads the shipped normal missions and returns a copy whose last stage in each OwnItem mission
// asks for the given level. The table is copied out because the GameData it came from ends with
// this function.
MissionTable ShippedNormalWithPlaneLevel(int level) {
    GameData data;
    Resources resources;
    resources.SetDataDir(PELORIN_DATA_DIR);
    data.Add<MissionTable>(GameCatalogue::MissionNormalFile);
    EXPECT_EQ(data.Load(resources), "");
    MissionTable table = *data.Get<MissionTable>(GameCatalogue::MissionNormalFile);
    // Calling back() needs at least one stage in each such mission.
    for (auto& m : table._Missions)
        if (m.GetId() == MissionEnums::MissionId::OwnItem) m._MissionProperties.back().LevelTarget = level;
    return table;
}

TEST(MissionCatalogue, AnOwnPlaneStageBeyondThePlaneTableIsRefused) {
    // Static, so that the loader lambda below can use it without a capture.
    static MissionTable held;
    held = ShippedNormalWithPlaneLevel(99);
    GameData data;
    Resources resources;
    resources.SetDataDir(PELORIN_DATA_DIR);
    data.Add<ItemNodeGroupData>(GameCatalogue::ItemNodeGroupDataFile);
    // The loader ignores the asset it is given and hands back the altered table under the shipped
    // file's name, which is the name the message must carry.
    data.Add<MissionTable>(GameCatalogue::MissionNormalFile, [](const AssetNode&) { return held; });
    // Loading still succeeds with level 99: a mission table alone cannot tell which planes exist,
    // so the mismatch shows only in the check across both tables.
    ASSERT_EQ(data.Load(resources), "");
    std::string message = GameCatalogue::CheckMissionPlaneLevels(data);
    EXPECT_NE(message.find("assets/mission_normal.json"), std::string::npos) << message;
    EXPECT_NE(message.find("LevelTarget: no plane level 99"), std::string::npos) << message;
}

}  // namespace
}  // namespace pelorin
