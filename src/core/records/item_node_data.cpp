#include "core/records/item_node_data.h"

#include "core/records/game_catalogue.h"

namespace pelorin {

ItemNodeData ItemNodeData::FromAsset(const AssetNode& node) {
    ItemNodeData d;
    d.Name = node.Text("Name");
    d.CurrencyId = node.Enum<CurrencyEnums::CurrencyId>("CurrencyId", GameCatalogue::CurrencyIdNames);
    d.Level = node.Int("Level");
    d.PerCircleTime = node.Float("PerCircleTime");
    d.ProfitPerSec = node.Float("ProfitPerSec");
    d.ProfitPerSecUnit = node.Int("ProfitPerSecUnit");
    d.Exp = node.Int("Exp");
    d.Prices = node.Float("Prices");
    d.PricesUnit = node.Int("PricesUnit");
    d.PricesCoefficient = node.Float("PricesCoefficient");
    d.BuyFromLevel = node.Int("BuyFromLevel");
    if (d.Prices < 0) node.Fail("Prices", "a price cannot be negative");
    if (d.PricesUnit < 0) node.Fail("PricesUnit", "a unit cannot be negative");
    if (d.CurrencyId != CurrencyEnums::CurrencyId::Diamonds && d.PricesCoefficient < 1)
        node.Fail("PricesCoefficient", "prices cannot fall with purchases (factor below 1)");
    d.challengeModel = node.Text("challengeModel");
    d.modelScale = node.Vector("modelScale");
    d.posOffset = node.Vector("posOffset");
    return d;
}

}  // namespace pelorin
