#pragma once
// Every equipment level for sale, in the order the shop's second tab lists them.
#include <vector>

#include "core/records/equipment_data.h"

namespace pelorin {

class EquipmentGroupData {
public:
    std::vector<EquipmentData> _EquipmentData;

    const EquipmentData* GetDataItemWithLevel(int level) const;
    const EquipmentData* GetDataItemWithLevelAndID(int level, EquipmentEnums::AbilityId id) const;
    int GetSize() const { return static_cast<int>(_EquipmentData.size()); }
    const EquipmentData* GetDataWithIndex(int index) const;

    static EquipmentGroupData FromAsset(const AssetNode& root);
};

}  // namespace pelorin
