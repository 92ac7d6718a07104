/*
 * Maps a reward kind to its sprite name by scanning the entries in asset order.
 */
#include "core/records/reward_icon.h"

namespace pelorin {

const std::string& RewardIcon::GetIcon(RewardEnums::RewardId id) const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string none;
    for (const auto& p : _RewardIconProperties)
        if (p.Id == id) return p.Icon;
    return none;
}

RewardIcon RewardIcon::FromAsset(const AssetNode& root) {
    RewardIcon table;
    for (const AssetNode& e : root.Array("_RewardIconProperties"))
        table._RewardIconProperties.push_back({e.Enum<RewardEnums::RewardId>("Id", RewardIdNames), e.Text("Icon")});
    return table;
}

}  // namespace pelorin
