/*
 * Reads the diamond price list and looks prices up by plane level with a linear search.
 */
#include "core/records/item_diamond_prices.h"

namespace pelorin {

int ItemDiamondPrices::GetPrice(int level) const {
    for (const auto& p : _Prices)
        if (p.Level == level) return p.Price;
    return -1;
}

ItemDiamondPrices ItemDiamondPrices::FromAsset(const AssetNode& root) {
    ItemDiamondPrices table;
    for (const AssetNode& e : root.Array("_Prices")) {
        ItemDiamondPrice p{e.Int("Level"), e.Int("Price")};
        // With prices held to 1 or more, GetPrice's -1 cannot be mistaken for one.
        if (p.Price < 1) e.Fail("Price", "a diamond price must be at least 1");
        table._Prices.push_back(p);
    }
    return table;
}

}  // namespace pelorin
