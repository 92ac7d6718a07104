/*
 * Builds one plane level's record from its data entry, passing each number's allowed range along
 * with its key, so the limits in the header are applied while reading.
 */
#include "core/records/item_node_data.h"

#include "core/records/game_catalogue.h"

namespace pelorin {

ItemNodeData ItemNodeData::FromAsset(const AssetNode& node) {
    ItemNodeData d;
    d.Name = node.Text("Name");
    d.CurrencyId = node.Enum<CurrencyEnums::CurrencyId>("CurrencyId", GameCatalogue::CurrencyIdNames);
    d.Level = node.Int("Level", 1, MostLevel);
    d.PerCircleTime = node.Float("PerCircleTime", ShortestLap, LongestLap);
    d.ProfitPerSec = node.Float("ProfitPerSec", 0, MostAmount);
    d.ProfitPerSecUnit = node.Int("ProfitPerSecUnit", 0, MostUnit);
    d.Exp = node.Int("Exp", 0, MostExp);
    d.Prices = node.Float("Prices", 0, MostAmount);
    d.PricesUnit = node.Int("PricesUnit", 0, MostUnit);
    d.PricesCoefficient = node.Float("PricesCoefficient", LeastPriceGrowth, MostPriceGrowth);
    // Unlike Level, which starts at 1, this threshold may be 0.
    d.BuyFromLevel = node.Int("BuyFromLevel", 0, MostLevel);
    if (d.CurrencyId != CurrencyEnums::CurrencyId::Diamonds && d.PricesCoefficient < 1)
        node.Fail("PricesCoefficient", "prices cannot fall with purchases (factor below 1)");
    d.challengeModel = node.Text("challengeModel");
    // The lower bound is just above zero, which keeps out zero and negative scales; the offset
    // below may go either way, from -1000 to 1000.
    d.modelScale = node.Vector("modelScale", 0.001f, MostModelScale);
    d.posOffset = node.Vector("posOffset", -MostModelOffset, MostModelOffset);
    return d;
}

}  // namespace pelorin
