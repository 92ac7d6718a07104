#include "core/records/game_catalogue.h"

#include "core/records/box_data.h"
#include "core/records/color_data.h"
#include "core/records/currency_image.h"
#include "core/records/data_asset_error.h"
#include "core/records/equipment_data.h"
#include "core/records/equipment_group_data.h"
#include "core/records/equipment_icon_data.h"
#include "core/records/equipment_image.h"
#include "core/records/item_diamond_prices.h"
#include "core/records/item_shop_detail.h"
#include "core/records/item_node_group_data.h"
#include "core/records/item_node_image.h"
#include "core/records/level_data.h"
#include "core/records/random_reward.h"
#include "core/records/reward_icon.h"
#include "core/unit.h"

namespace pelorin {

void GameCatalogue::Add(GameData& data) {
    data.Add<ColorData>(ColorDataFile, &ReadColorData);
    data.Add<CurrencyImage>(CurrencyImageFile, &ReadCurrencyImage);
    data.Add<Unit>(Unit::AssetFile);
    data.Add<ItemNodeGroupData>(ItemNodeGroupDataFile);
    data.Add<LevelData>(LevelDataFile);
    data.Add<BoxData>(BoxDataFile);
    for (const char* file : {ItemImageBoardFile, ItemImageIconFile, ItemImageMovingFile, ItemImageShopFile,
                             ItemImageSuperMergeFile, ItemImageUnlockFile})
        data.Add<ItemNodeImage>(file);
    data.Add<RandomReward>(RandomRewardFile);
    data.Add<RandomReward>(RandomTouchBoxFile);
    data.Add<RewardIcon>(RewardIconFile);
    data.Add<EquipmentImage>(EquipmentImageFile);
    data.Add<ItemShopDetail>(ItemShopDetailFile);
    data.Add<ItemDiamondPrices>(ItemDiamondPricesFile);
    data.Add<EquipmentGroupData>(EquipmentGroupDataFile);
    data.Add<EquipmentIconData>(EquipmentIconDataFile);
    data.Add<EquipmentData>(EquipmentMultiRewardCoinsFile);
}

std::string GameCatalogue::Load(const Resources& resources) {
    GameData& data = GameData::Current();
    Add(data);
    if (std::string error = data.Load(resources); !error.empty()) return error;
    const auto* planes = data.Get<ItemNodeGroupData>(ItemNodeGroupDataFile);
    const auto* diamonds = data.Get<ItemDiamondPrices>(ItemDiamondPricesFile);
    const auto* equipment = data.Get<EquipmentGroupData>(EquipmentGroupDataFile);
    if (planes && diamonds && equipment) return CheckShop(*planes, *diamonds, *equipment);
    return {};
}

std::string GameCatalogue::CheckShop(const ItemNodeGroupData& planes, const ItemDiamondPrices& diamonds,
                                     const EquipmentGroupData& equipment) {
    if (planes.GetSize() < ShopRowsPerTab)
        return DataAssetError(ItemNodeGroupDataFile, "_ItemNodeDatas",
                              "the shop shows " + std::to_string(ShopRowsPerTab) + " rows; the table has " +
                                  std::to_string(planes.GetSize()))
            .what();
    if (equipment.GetSize() < ShopRowsPerTab)
        return DataAssetError(EquipmentGroupDataFile, "_EquipmentData",
                              "the shop shows " + std::to_string(ShopRowsPerTab) + " rows; the table has " +
                                  std::to_string(equipment.GetSize()))
            .what();
    // While plane R is the best unlocked, levels R.BuyFromLevel + 1 and + 2 are sold for diamonds.
    for (const ItemNodeData& r : planes._ItemNodeDatas)
        for (int level = r.BuyFromLevel + 1; level <= r.BuyFromLevel + 2; ++level) {
            bool sold = false;
            for (const ItemNodeData& d : planes._ItemNodeDatas) sold = sold || d.Level == level;
            if (sold && diamonds.GetPrice(level) < 0)
                return DataAssetError(ItemDiamondPricesFile, "_Prices",
                                      "no diamond price for plane level " + std::to_string(level) +
                                          ", which the shop sells for diamonds while level " +
                                          std::to_string(r.Level) + " is the best unlocked")
                    .what();
        }
    return {};
}

GameCatalogue::Tables GameCatalogue::GetTables() {
    const GameData& data = GameData::Current();
    Tables t;
    t.planes = data.Get<ItemNodeGroupData>(ItemNodeGroupDataFile);
    t.levels = data.Get<LevelData>(LevelDataFile);
    t.boxes = data.Get<BoxData>(BoxDataFile);
    t.planeOnCell = data.Get<ItemNodeImage>(ItemImageBoardFile);
    t.planeIcon = data.Get<ItemNodeImage>(ItemImageIconFile);
    t.planeFlying = data.Get<ItemNodeImage>(ItemImageMovingFile);
    t.trailColours = data.Get<ColorData>(ColorDataFile);
    t.equipment = data.Get<EquipmentImage>(EquipmentImageFile);
    t.units = data.Get<Unit>(Unit::AssetFile);
    t.rewardBoxes = data.Get<RandomReward>(RandomRewardFile);
    t.touchBoxes = data.Get<RandomReward>(RandomTouchBoxFile);
    t.rewardIcons = data.Get<RewardIcon>(RewardIconFile);
    t.planeShop = data.Get<ItemNodeImage>(ItemImageShopFile);
    t.currencies = data.Get<CurrencyImage>(CurrencyImageFile);
    t.shopDetail = data.Get<ItemShopDetail>(ItemShopDetailFile);
    t.diamondPrices = data.Get<ItemDiamondPrices>(ItemDiamondPricesFile);
    t.equipmentForSale = data.Get<EquipmentGroupData>(EquipmentGroupDataFile);
    t.equipmentIcons = data.Get<EquipmentIconData>(EquipmentIconDataFile);
    t.multiRewardCoins = data.Get<EquipmentData>(EquipmentMultiRewardCoinsFile);
    return t;
}

ColorData GameCatalogue::ReadColorData(const AssetNode& root) {
    ColorData table;
    for (const AssetNode& e : root.Array("_ColorProperties"))
        table._ColorProperties.push_back({e.Int("Level"), e.Colour("Color")});
    return table;
}

CurrencyImage GameCatalogue::ReadCurrencyImage(const AssetNode& root) {
    CurrencyImage table;
    for (const AssetNode& e : root.Array("_CurrencyProperties"))
        table._CurrencyProperties.push_back(
            {e.Enum<CurrencyEnums::CurrencyId>("CurrencyId", CurrencyIdNames), e.Text("IconCurrency")});
    return table;
}

}  // namespace pelorin
