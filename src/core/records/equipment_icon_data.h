#pragma once
// The small icon of each ability shown on the board with its factor.
#include <string>
#include <vector>

#include "core/ids/equipment_enums.h"
#include "core/records/asset_node.h"

namespace pelorin {

class EquipmentIconData {
public:
    struct EquipmentIconProperty {
        EquipmentEnums::AbilityId Id = EquipmentEnums::AbilityId::None;
        std::string Icon;
    };

    std::vector<EquipmentIconProperty> _EquipmentIconProperties;

    // The icon of the first entry with that id; the empty name when none.
    const std::string& GetIcon(EquipmentEnums::AbilityId id) const;
    // The id at that position; None past the end.
    EquipmentEnums::AbilityId GetId(int index) const;
    int GetSize() const { return static_cast<int>(_EquipmentIconProperties.size()); }

    static EquipmentIconData FromAsset(const AssetNode& root);
};

}  // namespace pelorin
