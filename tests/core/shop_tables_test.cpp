// The shop's tables refuse values that would break the shop, naming the file, entry and field.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/records/data_asset_error.h"
#include "core/records/equipment_group_data.h"
#include "core/records/game_catalogue.h"
#include "core/records/item_diamond_prices.h"
#include "core/records/item_node_group_data.h"
#include "core/records/item_shop_detail.h"

namespace pelorin {
namespace {

// Builds an equipment row in which only the ability, value and price vary. The other fields are
// acceptable, as the last check of the test below shows, so a refusal comes from one of these
// three.
nlohmann::json Equipment(const std::string& ability, double value, double price) {
    return {{"Id", 1},           {"Name", "+5%"},    {"AbilityId", ability}, {"CurrencyId", "Coca"},
            {"Value", value},    {"Price", price},   {"PriceUnit", 0},       {"Level", 1}};
}

// Parses root as a T under the given file name and returns the text of the DataAssetError, or an
// empty string when the table is accepted. Any other exception passes through and fails the test.
template <class T>
std::string ErrorOf(const nlohmann::json& root, const std::string& file) {
    try {
        T::FromAsset(AssetNode(root, file, ""));
    } catch (const DataAssetError& e) {
        return e.what();
    }
    return {};
}

TEST(ShopTables, BadValuesAreRefusedWithFileEntryAndField) {
    // The error is already computed when the list of cases is built; the loop only searches it for
    // the field.
    struct Case {
        std::string what;
        std::string error;
        std::string field;
    };
    const std::string equipmentFile = GameCatalogue::EquipmentGroupDataFile;
    // Wraps one row in the table's outer object, since the loader takes a whole table.
    auto equipment = [&](nlohmann::json row) {
        return ErrorOf<EquipmentGroupData>({{"_EquipmentData", {std::move(row)}}}, equipmentFile);
    };
    // Each of these two tables has one bad value: the price of -1 here and the speed of 1.5 below.
    nlohmann::json diamond = {{"_Prices", {{{"Level", 3}, {"Price", -1}}}}};
    nlohmann::json bar = {{"_ItemShopProperties", {{{"Level", 1}, {"Name", "Cub"}, {"Speed", 1.5}, {"Earning", 0.2}}}}};
    for (const Case& c : {
             Case{"discount of 1", equipment(Equipment("DiscountBuy", 1.0, 5)), "Value"},
             Case{"negative discount", equipment(Equipment("DiscountBuy", -0.1, 5)), "Value"},
             Case{"negative price", equipment(Equipment("IncreaseEarnCoins", 0.05, -2)), "Price"},
             Case{"diamond price -1", ErrorOf<ItemDiamondPrices>(diamond, GameCatalogue::ItemDiamondPricesFile), "Price"},
             Case{"bar beyond 1", ErrorOf<ItemShopDetail>(bar, GameCatalogue::ItemShopDetailFile), "Speed"},
         }) {
        // The closing quote is part of the search, so "Price" is not satisfied by a message about
        // "PriceUnit".
        EXPECT_NE(c.error.find("field \"" + c.field + "\""), std::string::npos) << c.what << ": " << c.error;
        EXPECT_NE(c.error.find("assets/"), std::string::npos) << c.what << ": " << c.error;
    }
    // The same row with a discount of 0.2 passes, which shows that the refusals above come from
    // the values.
    EXPECT_EQ(equipment(Equipment("DiscountBuy", 0.2, 5)), "");
}

// Makes planes of levels 1 to count that share one BuyFromLevel; the remaining fields keep their
// defaults.
ItemNodeGroupData Planes(int count, int buyFrom) {
    ItemNodeGroupData planes;
    for (int level = 1; level <= count; ++level) {
        ItemNodeData d;
        d.Level = level;
        d.BuyFromLevel = buyFrom;
        planes._ItemNodeDatas.push_back(d);
    }
    return planes;
}

// The rows stay at their defaults because these checks depend only on how many there are.
EquipmentGroupData Rows(int count) {
    EquipmentGroupData rows;
    rows._EquipmentData.resize(static_cast<std::size_t>(count));
    return rows;
}

TEST(ShopTables, EveryDiamondLevelHasAPriceAndEveryTabFillsItsRows) {
    ItemDiamondPrices prices;
    // Only levels 2 and 3 have a price. That is enough while BuyFromLevel is 1; with 2, the check
    // below also wants level 4.
    prices._Prices = {{2, 5}, {3, 6}};
    EXPECT_EQ(GameCatalogue::CheckShop(Planes(6, 1), prices, Rows(5)), "");

    std::string missing = GameCatalogue::CheckShop(Planes(6, 2), prices, Rows(5));
    EXPECT_NE(missing.find(GameCatalogue::ItemDiamondPricesFile), std::string::npos) << missing;
    EXPECT_NE(missing.find("plane level 4"), std::string::npos) << missing;

    // Four planes are too few where six passed, and the message must name the plane table. In the
    // same way four equipment rows fail where five passed.
    std::string fewPlanes = GameCatalogue::CheckShop(Planes(4, 1), prices, Rows(5));
    EXPECT_NE(fewPlanes.find(GameCatalogue::ItemNodeGroupDataFile), std::string::npos) << fewPlanes;
    std::string fewRows = GameCatalogue::CheckShop(Planes(6, 1), prices, Rows(4));
    EXPECT_NE(fewRows.find(GameCatalogue::EquipmentGroupDataFile), std::string::npos) << fewRows;
}

TEST(ShopTables, PlanePricesCannotBeNegativeOrShrink) {
    nlohmann::json plane = {{"Name", "Cub"}, {"CurrencyId", "Cash"}, {"Level", 1}, {"PerCircleTime", 10},
                            {"ProfitPerSec", 2}, {"ProfitPerSecUnit", 0}, {"Exp", 3}, {"Prices", -5},
                            {"PricesUnit", 0}, {"PricesCoefficient", 1.1}, {"BuyFromLevel", 1},
                            {"challengeModel", "m"}, {"modelScale", {1, 1, 1}}, {"posOffset", {0, 0, 0}}};
    // The lambda holds plane by reference, so each call parses it as it stands then. The test
    // breaks one field at a time and repairs it before the next.
    auto error = [&] { return ErrorOf<ItemNodeGroupData>({{"_ItemNodeDatas", {plane}}}, "assets/planes.json"); };
    EXPECT_NE(error().find("\"Prices\""), std::string::npos) << error();
    plane["Prices"] = 5;
    plane["PricesCoefficient"] = 0;
    EXPECT_NE(error().find("\"PricesCoefficient\""), std::string::npos) << error();
    plane["PricesCoefficient"] = 1.1;
    EXPECT_EQ(error(), "");
}

}  // namespace
}  // namespace pelorin
