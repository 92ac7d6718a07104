#pragma once
// Diamond prices of the plane levels the shop sells for diamonds (the two above its coin band).
#include <vector>

#include "core/records/asset_node.h"

namespace pelorin {

class ItemDiamondPrices {
public:
    struct ItemDiamondPrice {
        int Level = 0;
        int Price = 0;
    };

    std::vector<ItemDiamondPrice> _Prices;

    // The price of the first record of that level; -1 when none (such a row is not for sale).
    int GetPrice(int level) const;

    static ItemDiamondPrices FromAsset(const AssetNode& root);
};

}  // namespace pelorin
