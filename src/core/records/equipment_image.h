#pragma once
// The picture and colour of each level of each equipment ability.
#include <string>
#include <vector>

#include "core/records/asset_node.h"
#include "core/ids/equipment_enums.h"
#include "platform/math.h"

namespace pelorin {

class EquipmentImage {
public:
    struct EquipmentProperties {
        EquipmentEnums::AbilityId id = EquipmentEnums::AbilityId::None;
        int Level = 0;
        std::string Texture;  // sprite name
        ::pelorin::Color Color;
    };

    std::vector<EquipmentProperties> _Equipment;

    // The picture of the first entry with both id and level; the empty name (no picture) when none.
    const std::string& GetSpriteWithAbility(EquipmentEnums::AbilityId id, int level) const;
    // The colour of the first entry with both id and level; opaque white when none.
    ::pelorin::Color GetColor(EquipmentEnums::AbilityId id, int level) const;

    static constexpr AssetEnumName AbilityIdNames[] = {{"None", 0},
                                                       {"IncreaseEarnCoins", 1},
                                                       {"DiscountBuy", 2},
                                                       {"MultiRewardCoins", 3},
                                                       {"FlightMultiRewardCoins", 4}};
    static constexpr int MostLevel = 1000;
    static EquipmentImage FromAsset(const AssetNode& root);

private:
    const EquipmentProperties* Find(EquipmentEnums::AbilityId id, int level) const;
};

}  // namespace pelorin
