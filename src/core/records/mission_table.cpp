/*
 * Turns a mission list file into missions, each with its ordered stages and their rewards.
 * FromAsset reads a mission's kind first, then hands it to ReadStage with each stage's position,
 * because both decide what a stage may contain.
 */
#include "core/records/mission_table.h"

#include <string>


namespace pelorin {

namespace {

// The expected value is the stage's position in the array. Stages written 0, 2 are refused at the
// second entry, where position 1 finds Level 2. Level and position therefore agree, and the stage
// count is one above the last Level.
MissionData::MissionProperty ReadStage(const AssetNode& s, MissionEnums::MissionId id, int expected) {
    MissionData::MissionProperty stage;
    stage.Level = s.Int("Level");
    if (stage.Level != expected)
        s.Fail("Level", "stage " + std::to_string(stage.Level) + " where stage " + std::to_string(expected) +
                            " was expected (stages run 0, 1, 2, ... in order)");
    stage.PlayerLevelUnlock = s.Int("PlayerLevelUnlock");
    if (stage.PlayerLevelUnlock < 0) s.Fail("PlayerLevelUnlock", "must not be negative");
    stage.QuantityTarget = s.Int("QuantityTarget");
    if (stage.QuantityTarget <= 0) s.Fail("QuantityTarget", "must be above 0");
    // Read for every mission kind, but held to 1 or above only for OwnItem, where it names a plane
    // level.
    stage.LevelTarget = s.Int("LevelTarget");
    // Whether the plane level exists is checked against the plane table once both are in.
    if (id == MissionEnums::MissionId::OwnItem && stage.LevelTarget < 1)
        s.Fail("LevelTarget", "must be a plane level, 1 or above");
    std::vector<AssetNode> rewards = s.Array("_MissionReward");
    if (rewards.empty()) s.Fail("_MissionReward", "a stage pays at least one reward");
    for (const AssetNode& r : rewards) {
        MissionData::MissionReward reward{r.Enum<RewardEnums::RewardId>("RewardId", MissionTable::MissionRewardNames),
                                          r.Int("Value")};
        // Zero is refused too, so each listed reward pays something.
        if (reward.Value <= 0) r.Fail("Value", "must be above 0");
        stage._MissionReward.push_back(reward);
    }
    return stage;
}

}  // namespace

MissionTable MissionTable::FromAsset(const AssetNode& root) {
    MissionTable table;
    for (const AssetNode& m : root.Array("_Missions")) {
        MissionData mission;
        mission._MissionId = m.Enum<MissionEnums::MissionId>("_MissionId", MissionIdNames);
        std::vector<AssetNode> stages = m.Array("_MissionProperties");
        // The stage loop would simply not run for an empty list, so this case needs its own check.
        if (stages.empty()) m.Fail("_MissionProperties", "a mission has at least one stage");
        for (std::size_t i = 0; i < stages.size(); ++i)
            mission._MissionProperties.push_back(ReadStage(stages[i], mission._MissionId, static_cast<int>(i)));
        table._Missions.push_back(std::move(mission));
    }
    return table;
}

}  // namespace pelorin
