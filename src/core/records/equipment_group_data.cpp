/*
 * Keeps the equipment entries in file order and finds one by level, by level and ability, or by
 * position.
 */
#include "core/records/equipment_group_data.h"

namespace pelorin {

// Several abilities can share a level; the first in file order is returned.
const EquipmentData* EquipmentGroupData::GetDataItemWithLevel(int level) const {
    for (const auto& d : _EquipmentData)
        if (d.Level == level) return &d;
    return nullptr;
}

const EquipmentData* EquipmentGroupData::GetDataItemWithLevelAndID(int level, EquipmentEnums::AbilityId id) const {
    for (const auto& d : _EquipmentData)
        if (d.Level == level && d.AbilityId == id) return &d;
    return nullptr;
}

// The pointer leads into the vector, so it must not be kept across a change to the vector.
const EquipmentData* EquipmentGroupData::GetDataWithIndex(int index) const {
    if (index < 0 || index >= GetSize()) return nullptr;
    return &_EquipmentData[static_cast<std::size_t>(index)];
}

EquipmentGroupData EquipmentGroupData::FromAsset(const AssetNode& root) {
    EquipmentGroupData group;
    for (const AssetNode& e : root.Array("_EquipmentData")) group._EquipmentData.push_back(EquipmentData::FromAsset(e));
    return group;
}

}  // namespace pelorin
