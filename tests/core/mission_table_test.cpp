// Mission lists as authored: read in order, a missing stage answers Level -1, and a bad table is
// refused with the file, the entry and the field.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/records/data_asset_error.h"
#include "core/records/item_node_group_data.h"
#include "core/records/mission_icon.h"
#include "core/records/mission_table.h"

namespace pelorin {
namespace {

using MissionId = MissionEnums::MissionId;
using RewardId = RewardEnums::RewardId;

// A valid first stage, with two rewards so that tests can tell index 0 from index 1. The bad
// tables below are mostly this text with one value changed.
const char* kStage0 =
    R"({"Level": 0, "PlayerLevelUnlock": 1, "QuantityTarget": 5, "LevelTarget": 12, "_MissionReward": [{"RewardId": "Diamonds", "Value": 5}, {"RewardId": "SpeedUp", "Value": 150}]})";
// A valid second stage; it is a mistake only when it comes first.
const char* kStage1 =
    R"({"Level": 1, "PlayerLevelUnlock": 4, "QuantityTarget": 9, "LevelTarget": 13, "_MissionReward": [{"RewardId": "Box", "Value": 2}]})";

// Wraps stage text in a table with a single mission. The text is pasted in as it is, so the caller
// supplies the commas between stages, and an empty string gives an empty stage list.
std::string Table(const std::string& id, const std::string& stages) {
    return R"({"_Missions": [{"_MissionId": ")" + id + R"(", "_MissionProperties": [)" + stages + "]}]}";
}

// Parses the text and reads it as an asset of the given file name, which is the name the refusal
// messages must begin with.
MissionTable Read(const std::string& text) {
    static const std::string file = "assets/mission_normal.json";
    nlohmann::json json = nlohmann::json::parse(text);
    return MissionTable::FromAsset(AssetNode(json, file, "top level"));
}

TEST(MissionTable, ReadsMissionsStagesAndRewardsInOrder) {
    MissionTable table = Read(Table("OwnItem", std::string(kStage0) + "," + kStage1));
    ASSERT_EQ(table._Missions.size(), 1u);
    const MissionData& m = table._Missions[0];
    EXPECT_EQ(m.GetId(), MissionId::OwnItem);
    MissionData::MissionProperty first = m.GetMissionProperty(0);
    EXPECT_EQ(first.QuantityTarget, 5);
    EXPECT_EQ(first.LevelTarget, 12);
    ASSERT_EQ(first._MissionReward.size(), 2u);
    EXPECT_EQ(first._MissionReward[1].RewardId, RewardId::SpeedUp);
    EXPECT_EQ(first._MissionReward[1].Value, 150);
    EXPECT_EQ(m.GetMissionProperty(1).PlayerLevelUnlock, 4);

    // Stages 0 and 1 exist, so 2 is the first one past the end. It returns a blank property by
    // value, and callers recognise it by its Level.
    MissionData::MissionProperty none = m.GetMissionProperty(2);
    EXPECT_EQ(none.Level, -1);
    EXPECT_EQ(none.QuantityTarget + none.PlayerLevelUnlock + none.LevelTarget, 0);
    EXPECT_TRUE(none._MissionReward.empty());
}

TEST(MissionTable, BadTablesNameTheEntryAndTheField) {
    // Changes the first occurrence only, and from must occur in the text: otherwise find gives
    // npos and replace throws std::out_of_range. For example, "Value": 5 matches the Diamonds
    // reward and not the 150 of SpeedUp, which is why that case expects _MissionReward[0].
    auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.find(from), from.size(), to);
    };
    // One bad table with the pieces its message must contain, in no particular order. Matching
    // pieces rather than the whole text leaves the wording between them free to change.
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> fragments;
    };
    // Each table breaks one rule, so the message can be tied to that rule. "None" and "Cash" are
    // refused in the same way as an invented name.
    const std::vector<Case> cases = {
        {"target of 0", Table("Merge", replaced(kStage0, "\"QuantityTarget\": 5", "\"QuantityTarget\": 0")),
         {"_Missions[0] > _MissionProperties[0]", "QuantityTarget", "above 0"}},
        {"stage 0 missing", Table("Merge", kStage1), {"_MissionProperties[0]", "Level", "stage 0 was expected"}},
        {"stages out of order", Table("Merge", std::string(kStage1) + "," + kStage0), {"stage 1 where stage 0"}},
        {"unknown kind", Table("Fly", kStage0), {"_MissionId", "unknown value \"Fly\""}},
        {"no mission", Table("None", kStage0), {"_MissionId", "unknown value"}},
        {"coins are no mission reward", Table("Merge", replaced(kStage0, "\"SpeedUp\"", "\"Cash\"")),
         {"_MissionReward[1]", "RewardId", "unknown value \"Cash\""}},
        {"reward of nothing", Table("Merge", replaced(kStage0, "\"Value\": 5", "\"Value\": 0")),
         {"_MissionReward[0]", "Value", "above 0"}},
        {"no reward", Table("Merge", R"({"Level": 0, "PlayerLevelUnlock": 1, "QuantityTarget": 5, "LevelTarget": 0, "_MissionReward": []})"),
         {"_MissionReward", "at least one reward"}},
        {"own no plane level", Table("OwnItem", replaced(kStage0, "\"LevelTarget\": 12", "\"LevelTarget\": 0")),
         {"LevelTarget", "plane level"}},
        {"no stages", Table("Merge", ""), {"_MissionProperties", "at least one stage"}},
        {"negative unlock", Table("Merge", replaced(kStage0, "\"PlayerLevelUnlock\": 1", "\"PlayerLevelUnlock\": -2")),
         {"PlayerLevelUnlock", "negative"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only DataAssetError counts as a proper refusal; another exception type would escape the
        // loop and fail the test.
        try {
            Read(c.text);
            // Reached when the bad table was read without complaint; the failure is recorded and
            // the loop goes on to the next case.
            ADD_FAILURE() << "accepted";
        } catch (const DataAssetError& e) {
            std::string message = e.what();
            // rfind with position 0 can match only at the start, so this checks the prefix.
            EXPECT_EQ(message.rfind("data asset \"assets/mission_normal.json\"", 0), 0u) << message;
            for (const auto& f : c.fragments) EXPECT_NE(message.find(f), std::string::npos) << message;
        }
    }
    // A merge mission needs no plane level.
    EXPECT_NO_THROW(Read(Table("Merge", replaced(kStage0, "\"LevelTarget\": 12", "\"LevelTarget\": 0"))));
}

TEST(MissionTable, IconOfTheFirstEntryOrNone) {
    // Merge is listed twice to show that the earlier icon wins, and GetBonus is left out to get
    // the empty answer.
    nlohmann::json json = nlohmann::json::parse(
        R"({"_MissionIconProperties": [{"MissionId": "Merge", "Icon": "a"}, {"MissionId": "Merge", "Icon": "b"}]})");
    static const std::string file = "assets/mission_icon.json";
    MissionIcon icons = MissionIcon::FromAsset(AssetNode(json, file, "top level"));
    EXPECT_EQ(icons.GetIcon(MissionId::Merge), "a");
    EXPECT_EQ(icons.GetIcon(MissionId::GetBonus), "");
}

}  // namespace
}  // namespace pelorin
