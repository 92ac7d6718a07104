#pragma once
// What the shop's plane rows show besides the price: the name and the two bar fractions.
#include <string>
#include <vector>

#include "core/records/asset_node.h"

namespace pelorin {

class ItemShopDetail {
public:
    struct ItemShopProperty {
        int Level = -1;
        std::string Name = "????";
        float Speed = 0;    // speed bar, 0 to 1
        float Earning = 0;  // earning bar, 0 to 1
    };

    std::vector<ItemShopProperty> _ItemShopProperties;

    // The first record of that level; a "????" record with empty bars when none.
    const ItemShopProperty& GetItem(int item_level) const;
    float GetSpeed(int item_level) const { return GetItem(item_level).Speed; }
    float GetEarning(int item_level) const { return GetItem(item_level).Earning; }
    const std::string& GetName(int item_level) const { return GetItem(item_level).Name; }

    static ItemShopDetail FromAsset(const AssetNode& root);
};

}  // namespace pelorin
