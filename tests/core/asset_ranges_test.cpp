// Every number of the shipped tables has a range; a value outside it, or tables that disagree,
// stop the load with a message naming the file, the entry and the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/records/game_catalogue.h"
#include "core/records/game_data.h"
#include "testkit/temp_dir.h"

namespace pelorin {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The shipped data files, one value changed.
struct Edit {
    const char* file;
    const char* pointer;  // JSON pointer of the value to change
    json value;
    // Pieces of the expected message; every one has to occur in it, in any order.
    std::vector<const char*> fragments;
};

// Works on a copy of the shipped folder, so the real files stay untouched and the single edit is
// the only difference. Returns the loader's message, which is empty when the load succeeds.
std::string LoadWith(const Edit& e) {
    testing::TempDir dir("pelorin-ranges");
    fs::copy(fs::path(PELORIN_DATA_DIR) / "assets", dir / "assets");
    fs::path file = dir / "assets" / e.file;
    json doc = json::parse(std::ifstream(file));
    // A non-const lookup creates what it does not find. A mistyped pointer therefore adds a new
    // value instead of failing here, and the intended field keeps its shipped value.
    doc[json::json_pointer(e.pointer)] = e.value;
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the loader opens it.
    std::ofstream(file, std::ios::trunc) << doc.dump(1);
    Resources resources;
    resources.SetDataDir(dir.String());
    // The tables are shared by the whole process, and a table already read is not read again.
    // Clearing first makes the loader see the edited file; clearing afterwards keeps its tables
    // from later tests.
    GameData::Current().Clear();
    std::string message = GameCatalogue::Load(resources);
    GameData::Current().Clear();
    return message;
}

TEST(AssetRanges, ValuesOutsideTheirRangesStopTheLoad) {
    const char* range = "outside its range";
    // Two kinds of edit are mixed. Most put one number outside its field's range. Others are
    // refused for what they do to the tables: Level 41 in entry 5 leaves plane level 6 without a
    // record, Level 70 in entry 6 leaves player level 7 without a row, and a lone reward of
    // Percent 0 gives a total of 0. LevelUpExp shows both: -1 breaks the range, 0 is refused for
    // player level 3.
    const std::vector<Edit> edits = {
        {"item_node_group_data.json", "/_ItemNodeDatas/3/PerCircleTime", 1e-30,
         {"_ItemNodeDatas[3] (\"", "field \"PerCircleTime\"", range}},
        {"item_node_group_data.json", "/_ItemNodeDatas/0/PerCircleTime", -5, {"field \"PerCircleTime\"", range}},
        {"item_node_group_data.json", "/_ItemNodeDatas/2/ProfitPerSec", -1, {"field \"ProfitPerSec\"", range}},
        {"item_node_group_data.json", "/_ItemNodeDatas/2/ProfitPerSec", 3e38, {"field \"ProfitPerSec\"", range}},
        {"item_node_group_data.json", "/_ItemNodeDatas/2/Prices", -0.5, {"field \"Prices\"", range}},
        {"item_node_group_data.json", "/_ItemNodeDatas/2/PricesCoefficient", 0, {"field \"PricesCoefficient\"", range}},
        {"item_node_group_data.json", "/_ItemNodeDatas/2/Exp", -3, {"field \"Exp\"", range}},
        {"item_node_group_data.json", "/_ItemNodeDatas/2/modelScale", json::array({0, 1, 1}), {"field \"modelScale\"", range}},
        {"item_node_group_data.json", "/_ItemNodeDatas/0/Level", 0, {"_ItemNodeDatas[0]", "field \"Level\"", range}},
        {"item_node_group_data.json", "/_ItemNodeDatas/5/Level", 41, {"no record for plane level 6"}},
        {"item_node_group_data.json", "/_ItemNodeDatas/4/ProfitPerSecUnit", 57,
         {"_ItemNodeDatas[4]", "field \"ProfitPerSecUnit\"", "no suffix"}},
        {"level_data.json", "/_LevelProperties/2/MaxItemInPlay", 1000, {"_LevelProperties[2]", "field \"MaxItemInPlay\"", range}},
        {"level_data.json", "/_LevelProperties/2/MaxItem", 0, {"field \"MaxItem\"", range}},
        {"level_data.json", "/_LevelProperties/2/LevelUpExp", -1, {"field \"LevelUpExp\"", range}},
        {"level_data.json", "/_LevelProperties/2/LevelUpExp", 0, {"player level 3 has LevelUpExp 0"}},
        {"level_data.json", "/_LevelProperties/6/Level", 70, {"no row for player level 7"}},
        {"random_reward.json", "/_RewardProperties/0/Details/0/ItemLevel", 41,
         {"_RewardProperties[0] (Level 1) > Details[0], field \"ItemLevel\"", "not in"}},
        {"random_touch_box.json", "/_RewardProperties/1/Details/0/ItemLevel", 0, {"field \"ItemLevel\"", range}},
        {"random_reward.json", "/_RewardProperties/0/Details/0/Percent", -5, {"field \"Percent\"", range}},
        {"random_reward.json", "/_RewardProperties/0/Details", json::array({{{"ItemLevel", 1}, {"Percent", 0}}}),
         {"_RewardProperties[0]", "field \"Details\"", "add up to 0"}},
        {"unit.json", "/_UnitProperties/0/Id", -1, {"field \"Id\"", range}},
        {"equipment_image.json", "/_Equipment/0/Level", -1, {"field \"Level\"", range}},
        {"color_data.json", "/_ColorProperties/0/Level", 0, {"field \"Level\"", range}},
        {"item_node_image_board.json", "/_Item/0/Level", 5000, {"field \"Level\"", range}},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(std::string(e.file) + " " + e.pointer + " = " + e.value.dump());
        std::string message = LoadWith(e);
        // Ends the test at once, since the searches below would only repeat the failure on an
        // empty message.
        ASSERT_FALSE(message.empty()) << "the load went through";
        // The message must blame the edited file, even where the fault shows only in comparison
        // with another table.
        EXPECT_NE(message.find(std::string("data asset \"assets/") + e.file + "\""), std::string::npos) << message;
        for (const char* f : e.fragments) EXPECT_NE(message.find(f), std::string::npos) << message;
    }
}

// The counterpart of the edits above: the unchanged tables load, so a refusal there comes from the
// edited value and not from the data itself.
TEST(AssetRanges, TheShippedTablesLoad) {
    Resources resources;
    resources.SetDataDir(PELORIN_DATA_DIR);
    GameData::Current().Clear();
    EXPECT_EQ(GameCatalogue::Load(resources), "");
    GameData::Current().Clear();
}

}  // namespace
}  // namespace pelorin
