/*
 * Reads the free offer from an array that must hold exactly one entry.
 */
#include "core/records/diamond_offer_data.h"

namespace pelorin {

DiamondOfferData DiamondOfferData::FromAsset(const AssetNode& root) {
    std::vector<AssetNode> offers = root.Array("_ItemViewFree");
    if (offers.size() != 1) root.Fail("_ItemViewFree", "expected exactly one free offer, found " + std::to_string(offers.size()));
    const AssetNode& e = offers.front();
    DiamondOfferData offer;
    offer.Value = e.Int("Value");
    // The Int call above sets no range of its own, so it is tested here: 1 and 1000 pass, 0 and
    // 1001 fail.
    if (offer.Value < 1 || offer.Value > 1000)
        e.Fail("Value", "diamonds from 1 to 1000, found " + std::to_string(offer.Value));
    offer.Price = e.Text("Price");
    offer.SalePercents = e.Text("SalePercents");
    return offer;
}

}  // namespace pelorin
