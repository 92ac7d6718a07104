#pragma once
// The free offer of the diamond panel: how many diamonds one watched video grants, and the two
// captions of its card.
#include <string>

#include "core/records/asset_node.h"

namespace pelorin {

class DiamondOfferData {
public:
    int Value = 0;             // diamonds granted
    std::string Price;         // caption of the price field
    std::string SalePercents;  // caption of the sale badge; empty hides the badge

    // The count must be from 1 to 1000.
    static DiamondOfferData FromAsset(const AssetNode& root);
};

}  // namespace pelorin
