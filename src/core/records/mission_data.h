#pragma once
// One mission: its kind and its stages, each with a target, the player level it opens at and the
// rewards it pays.
#include <vector>

#include "core/ids/mission_enums.h"
#include "core/ids/reward_enums.h"

namespace pelorin {

class MissionData {
public:
    struct MissionReward {
        RewardEnums::RewardId RewardId = RewardEnums::RewardId::Diamonds;
        int Value = 0;
    };
    struct MissionProperty {
        int Level = -1;  // stage; -1 marks "no such stage"
        int PlayerLevelUnlock = 0;
        int QuantityTarget = 0;
        int LevelTarget = 0;  // plane level, for OwnItem
        std::vector<MissionReward> _MissionReward;
    };

    MissionEnums::MissionId _MissionId = MissionEnums::MissionId::None;
    std::vector<MissionProperty> _MissionProperties;

    MissionEnums::MissionId GetId() const { return _MissionId; }
    // A copy of the first stage `level`; without one, a stage of Level -1, zeros and no rewards.
    MissionProperty GetMissionProperty(int level) const;
    // The same without the copy (for checks made every frame); the empty stage when there is none.
    const MissionProperty& MissionPropertyAt(int level) const;
    int GetStageCount() const { return static_cast<int>(_MissionProperties.size()); }
};

}  // namespace pelorin
