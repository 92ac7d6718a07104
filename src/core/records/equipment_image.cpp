/*
 * Reads the picture and colour of each ability level; both getters go through Find, so they answer
 * from the same entry.
 */
#include "core/records/equipment_image.h"

namespace pelorin {

// With entries for levels 1 and 2 of an ability, asking for level 3 gives null, which the getters
// turn into their defaults.
const EquipmentImage::EquipmentProperties* EquipmentImage::Find(EquipmentEnums::AbilityId id, int level) const {
    for (const auto& p : _Equipment)
        if (p.id == id && p.Level == level) return &p;
    return nullptr;
}

const std::string& EquipmentImage::GetSpriteWithAbility(EquipmentEnums::AbilityId id, int level) const {
    static const std::string none;
    const EquipmentProperties* p = Find(id, level);
    return p ? p->Texture : none;
}

Color EquipmentImage::GetColor(EquipmentEnums::AbilityId id, int level) const {
    const EquipmentProperties* p = Find(id, level);
    return p ? p->Color : Color::White();
}

EquipmentImage EquipmentImage::FromAsset(const AssetNode& root) {
    EquipmentImage table;
    // The values stand in the order of the struct's members, so reordering the members means
    // changing this list too.
    for (const AssetNode& e : root.Array("_Equipment"))
        table._Equipment.push_back({e.Enum<EquipmentEnums::AbilityId>("id", AbilityIdNames), e.Int("Level", 0, MostLevel),
                                    e.Text("Texture"), e.Colour("Color")});
    return table;
}

}  // namespace pelorin
