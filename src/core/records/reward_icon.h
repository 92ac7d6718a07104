#pragma once
// The icon of each kind of reward (wheel prizes, mission rewards).
#include <string>
#include <vector>

#include "core/ids/reward_enums.h"
#include "core/records/asset_node.h"

namespace pelorin {

class RewardIcon {
public:
    struct RewardIconProperty {
        RewardEnums::RewardId Id = RewardEnums::RewardId::X5RewardCoins;
        std::string Icon;  // sprite name
    };

    std::vector<RewardIconProperty> _RewardIconProperties;

    // The icon of the first entry of that kind; the empty name (no icon) when none.
    const std::string& GetIcon(RewardEnums::RewardId id) const;

    static constexpr AssetEnumName RewardIdNames[] = {
        {"X5RewardCoins", 0}, {"Diamonds", 1}, {"SpeedUp", 2}, {"Box", 3}, {"Cash", 4}};
    static RewardIcon FromAsset(const AssetNode& root);
};

}  // namespace pelorin
