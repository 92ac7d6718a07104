#pragma once
// A list of missions as authored (the daily list or the normal list), in display order. Checked
// when it loads: a known mission kind, stages numbered 0, 1, 2, ... in order, a target above 0,
// a plane level for own-plane missions, and at least one reward of a kind a mission
// can pay, each above 0.
#include <vector>

#include "core/records/asset_node.h"
#include "core/records/mission_data.h"

namespace pelorin {

class MissionTable {
public:
    std::vector<MissionData> _Missions;

    static constexpr AssetEnumName MissionIdNames[] = {{"OwnItem", 1}, {"Merge", 2}, {"GetBonus", 3}};
    // Cash is a shop currency, not something a mission pays.
    static constexpr AssetEnumName MissionRewardNames[] = {
        {"X5RewardCoins", 0}, {"Diamonds", 1}, {"SpeedUp", 2}, {"Box", 3}};

    static MissionTable FromAsset(const AssetNode& root);
};

}  // namespace pelorin
