/*
 * Reads the ability icons in file order, then finds an icon by ability or an ability by position.
 */
#include "core/records/equipment_icon_data.h"

#include "core/records/equipment_image.h"

namespace pelorin {

const std::string& EquipmentIconData::GetIcon(EquipmentEnums::AbilityId id) const {
    static const std::string none;
    for (const auto& p : _EquipmentIconProperties)
        if (p.Id == id) return p.Icon;
    return none;
}

EquipmentEnums::AbilityId EquipmentIconData::GetId(int index) const {
    // The negative test has to come before the cast to an unsigned type, where -1 would become a
    // huge position.
    if (index < 0 || index >= GetSize()) return EquipmentEnums::AbilityId::None;
    return _EquipmentIconProperties[static_cast<std::size_t>(index)].Id;
}

EquipmentIconData EquipmentIconData::FromAsset(const AssetNode& root) {
    EquipmentIconData table;
    for (const AssetNode& e : root.Array("_EquipmentIconProperties"))
        table._EquipmentIconProperties.push_back(
            {e.Enum<EquipmentEnums::AbilityId>("Id", EquipmentImage::AbilityIdNames), e.Text("Icon")});
    return table;
}

}  // namespace pelorin
