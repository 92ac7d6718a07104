#pragma once
// The lucky wheel's prize segments in wheel order: kind, quantity, draw weight and picture.
#include <string>
#include <vector>

#include "core/ids/reward_enums.h"
#include "core/records/asset_node.h"

namespace pelorin {

class Random;

class WheelLuckyData {
public:
    struct WheelLuckyProperty {
        RewardEnums::RewardId Id = RewardEnums::RewardId::X5RewardCoins;
        int Quantity = 0;  // seconds, diamonds or boxes
        int Percent = 0;   // weight in the draw
        std::string Icon;  // sprite name
    };

    std::vector<WheelLuckyProperty> _WheelLuckyProperties;

    int GetSize() const { return static_cast<int>(_WheelLuckyProperties.size()); }
    // Nothing, respectively 0, past the end.
    const std::string& GetIcon(int index) const;
    int GetQuantity(int index) const;
    // The first segment of that kind: its icon (or nothing) and its index (or 0).
    const std::string& GetIcon(RewardEnums::RewardId id) const;
    int GetIndexReward(RewardEnums::RewardId id) const;
    // The weighted draw for a = 0 .. sum - 1: the first segment whose running total reaches a.
    // It answers a segment, not a kind, so two segments of one kind each pay their own quantity.
    int GetRandomIndex(Random& random) const;
    // The segment the draw gives for `a`, or -1 when the walk ends without one.
    int IndexForDraw(int a) const;
    int TotalPercent() const;

    // At least one segment; only the wheel's four prize kinds; quantities above 0; weights not
    // negative with a positive sum; an icon for every segment.
    static WheelLuckyData FromAsset(const AssetNode& root);
    static constexpr AssetEnumName WheelIdNames[] = {{"X5RewardCoins", 0}, {"Diamonds", 1}, {"SpeedUp", 2}, {"Box", 3}};
};

}  // namespace pelorin
