/*
 * Reads one equipment entry and refuses numbers outside their range.
 */
#include "core/records/equipment_data.h"

#include "core/records/equipment_image.h"
#include "core/records/game_catalogue.h"

namespace pelorin {

// All fields are read before a range is tested, so a missing or mistyped field is reported ahead
// of a bad number.
EquipmentData EquipmentData::FromAsset(const AssetNode& node) {
    EquipmentData d;
    d.Id = node.Int("Id");
    d.Name = node.Text("Name");
    d.AbilityId = node.Enum<EquipmentEnums::AbilityId>("AbilityId", EquipmentImage::AbilityIdNames);
    d.CurrencyId = node.Enum<CurrencyEnums::CurrencyId>("CurrencyId", GameCatalogue::CurrencyIdNames);
    d.Value = node.Float("Value");
    d.Price = node.Float("Price");
    d.PriceUnit = node.Int("PriceUnit");
    d.Level = node.Int("Level");
    // 0 is allowed, and there is no upper limit except for DiscountBuy below, where 0.99 passes
    // and 1 does not.
    if (d.Value < 0) node.Fail("Value", "an ability fraction cannot be negative");
    // A discount of 1 or more would give planes away or pay the buyer.
    if (d.AbilityId == EquipmentEnums::AbilityId::DiscountBuy && d.Value >= 1)
        node.Fail("Value", "a discount must lie in [0, 1)");
    if (d.Price < 0) node.Fail("Price", "a price cannot be negative");
    if (d.PriceUnit < 0) node.Fail("PriceUnit", "a unit cannot be negative");
    if (d.Level < 1) node.Fail("Level", "equipment levels start at 1");
    return d;
}

}  // namespace pelorin
