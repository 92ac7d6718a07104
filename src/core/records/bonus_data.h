#pragma once
// The bonus object's prizes: kind, quantity, picture and draw weight.
#include <string>
#include <vector>

#include "core/ids/bonus_enums.h"
#include "core/records/asset_node.h"

namespace pelorin {

class Random;

class BonusData {
public:
    struct BonusProperty {
        BonusEnums::BonusId BonusId = BonusEnums::BonusId::X5RewardCoins;
        int quantity = 0;  // seconds, boxes or diamonds
        std::string Icon;
        int Percents = 0;  // weight in the draw
    };

    std::vector<BonusProperty> _BonusProperties;

    // The first entry whose running total of weights reaches the draw a = 0 .. sum - 1; an entry
    // chosen uniformly when none does.
    BonusEnums::BonusId GetRandomBonus(Random& random) const;
    int IndexForDraw(int a) const;  // -1 when the walk ends without one
    // Of the first entry of that kind: its quantity (else a random entry's) and its icon (else none).
    int GetQuantity(BonusEnums::BonusId id, Random& random) const;
    const std::string& GetIcon(BonusEnums::BonusId id) const;

    // At least one entry; kinds X5RewardCoins, RandomBox or FreeDiamonds; quantities above 0;
    // weights not negative with a positive sum; an icon for every entry.
    static BonusData FromAsset(const AssetNode& root);
    static constexpr AssetEnumName BonusIdNames[] = {{"X5RewardCoins", 1}, {"RandomBox", 2}, {"FreeDiamonds", 3}};
};

}  // namespace pelorin
