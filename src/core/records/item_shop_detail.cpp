/*
 * Reads the shop row details and finds them by plane level; the header's name and bar getters all
 * go through GetItem.
 */
#include "core/records/item_shop_detail.h"

namespace pelorin {

const ItemShopDetail::ItemShopProperty& ItemShopDetail::GetItem(int item_level) const {
    // Keeps the field defaults and lives past the call, since callers receive a reference to it.
    static const ItemShopProperty none;
    for (const auto& p : _ItemShopProperties)
        if (p.Level == item_level) return p;
    return none;
}

ItemShopDetail ItemShopDetail::FromAsset(const AssetNode& root) {
    ItemShopDetail table;
    for (const AssetNode& e : root.Array("_ItemShopProperties")) {
        ItemShopProperty p{e.Int("Level"), e.Text("Name"), e.Float("Speed"), e.Float("Earning")};
        // Both ends are allowed: 0 is an empty bar, 1 a full one.
        if (p.Speed < 0 || p.Speed > 1) e.Fail("Speed", "a bar fraction must lie in [0, 1]");
        if (p.Earning < 0 || p.Earning > 1) e.Fail("Earning", "a bar fraction must lie in [0, 1]");
        table._ItemShopProperties.push_back(std::move(p));
    }
    return table;
}

}  // namespace pelorin
