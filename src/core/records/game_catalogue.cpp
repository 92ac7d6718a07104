/*
 * Registers the data tables with the shared GameData, loads them, and checks what a single file
 * cannot show about itself: that the levels, units and prices one table relies on exist in
 * another. Load runs these steps in a fixed order, because the checks read tables that must
 * already be loaded, and reports the outcome as text, where an empty string means success.
 * GetTables collects pointers to the loaded tables under the same file names that Add used. The
 * two Read functions build tables whose types have no FromAsset.
 */
#include "core/records/game_catalogue.h"

#include "core/records/box_data.h"
#include "core/records/color_data.h"
#include "core/records/data_asset_error.h"
#include "core/records/currency_image.h"
#include "core/records/diamond_offer_data.h"
#include "core/records/equipment_image.h"
#include "core/records/item_node_data.h"
#include "core/records/data_asset_error.h"
#include "core/records/equipment_data.h"
#include "core/records/equipment_group_data.h"
#include "core/records/equipment_icon_data.h"
#include "core/records/equipment_image.h"
#include "core/records/item_diamond_prices.h"
#include "core/records/item_shop_detail.h"
#include "core/records/item_node_group_data.h"
#include "core/records/item_node_image.h"
#include "core/records/language_icon.h"
#include "core/records/level_data.h"
#include "core/records/mission_icon.h"
#include "core/records/mission_table.h"
#include "core/records/offline_data.h"
#include "core/records/random_reward.h"
#include "core/records/reward_icon.h"
#include "core/records/wheel_lucky_data.h"
#include "core/records/bonus_data.h"
#include "core/unit.h"

namespace pelorin {

// A table is asked for by its type and its file name together, so Add and the matching Get must
// agree on both. A new table needs a line here, and one in GetTables if it is to be handed out
// there.
void GameCatalogue::Add(GameData& data) {
    // ColorData and CurrencyImage have no FromAsset, so the function that reads them is passed
    // along.
    data.Add<ColorData>(ColorDataFile, &ReadColorData);
    data.Add<CurrencyImage>(CurrencyImageFile, &ReadCurrencyImage);
    data.Add<Unit>(Unit::AssetFile);
    data.Add<ItemNodeGroupData>(ItemNodeGroupDataFile);
    data.Add<LevelData>(LevelDataFile);
    data.Add<BoxData>(BoxDataFile);
    // One type serves six files, so only the file name tells these tables apart; the same holds
    // for RandomReward and MissionTable below.
    for (const char* file : {ItemImageBoardFile, ItemImageIconFile, ItemImageMovingFile, ItemImageShopFile,
                             ItemImageSuperMergeFile, ItemImageUnlockFile})
        data.Add<ItemNodeImage>(file);
    data.Add<RandomReward>(RandomRewardFile);
    data.Add<RandomReward>(RandomTouchBoxFile);
    data.Add<RewardIcon>(RewardIconFile);
    data.Add<EquipmentImage>(EquipmentImageFile);
    data.Add<MissionTable>(MissionDailyFile);
    data.Add<MissionTable>(MissionNormalFile);
    data.Add<MissionIcon>(MissionIconFile);
    data.Add<LanguageIcon>(LanguageIconFile);
    data.Add<OfflineData>(OfflineDataFile);
    data.Add<DiamondOfferData>(DiamondOfferFile);
    data.Add<ItemShopDetail>(ItemShopDetailFile);
    data.Add<ItemDiamondPrices>(ItemDiamondPricesFile);
    data.Add<EquipmentGroupData>(EquipmentGroupDataFile);
    data.Add<EquipmentIconData>(EquipmentIconDataFile);
    data.Add<EquipmentData>(EquipmentMultiRewardCoinsFile);
    data.Add<WheelLuckyData>(WheelLuckyDataFile);
    data.Add<BonusData>(BonusDataFile);
}

// Returns the first problem found, or an empty string when there was none. A step runs only if
// those before it found nothing, so one run reports a single fault even when the data has several.
std::string GameCatalogue::Load(const Resources& resources) {
    // CheckAcrossTables goes through GetTables, which asks for GameData::Current() itself, so the
    // tables must be loaded into this same object.
    GameData& data = GameData::Current();
    Add(data);
    if (std::string error = data.Load(resources); !error.empty()) return error;
    // From here on tables are compared with each other, which needs the load to have succeeded.
    if (std::string error = CheckMissionPlaneLevels(data); !error.empty()) return error;
    if (std::string error = CheckAcrossTables(); !error.empty()) return error;
    const auto* planes = data.Get<ItemNodeGroupData>(ItemNodeGroupDataFile);
    const auto* diamonds = data.Get<ItemDiamondPrices>(ItemDiamondPricesFile);
    const auto* equipment = data.Get<EquipmentGroupData>(EquipmentGroupDataFile);
    // CheckShop takes references, so all three pointers are tested first; if one is null the shop
    // check is skipped and the result is success.
    if (planes && diamonds && equipment) return CheckShop(*planes, *diamonds, *equipment);
    return {};
}

// Only OwnItem missions are compared, since their LevelTarget is a plane level. With a highest
// plane level of 50, a stage asking for 50 passes and one asking for 51 is reported.
std::string GameCatalogue::CheckMissionPlaneLevels(const GameData& data) {
    const ItemNodeGroupData* planes = data.Get<ItemNodeGroupData>(ItemNodeGroupDataFile);
    if (!planes) return "";
    int highest = planes->GetMaxLevel();
    for (const char* file : {MissionDailyFile, MissionNormalFile}) {
        const MissionTable* table = data.Get<MissionTable>(file);
        if (!table) continue;
        // In the message, m is the mission's position in the array, while the number after
        // _MissionProperties is the stage's own Level and not its position.
        for (std::size_t m = 0; m < table->_Missions.size(); ++m)
            for (const auto& stage : table->_Missions[m]._MissionProperties)
                if (table->_Missions[m]._MissionId == MissionEnums::MissionId::OwnItem && stage.LevelTarget > highest)
                    return "data asset \"" + std::string(file) + "\", _Missions[" + std::to_string(m) +
                           "] > _MissionProperties[" + std::to_string(stage.Level) +
                           "] > LevelTarget: no plane level " + std::to_string(stage.LevelTarget) +
                           " (the highest is " + std::to_string(highest) + ")";
    }
    return "";
}

// Without the plane table there is nothing to compare against and the check passes; a missing box
// or unit table skips only its own part.
std::string GameCatalogue::CheckAcrossTables() {
    const Tables t = GetTables();
    if (!t.planes) return {};
    const int topPlane = t.planes->GetMaxLevel();
    // A box holds a plane the table has.
    for (auto [file, table] : {std::pair{RandomRewardFile, t.rewardBoxes}, std::pair{RandomTouchBoxFile, t.touchBoxes}}) {
        if (!table) continue;
        for (std::size_t i = 0; i < table->_RewardProperties.size(); ++i) {
            const auto& row = table->_RewardProperties[i];
            // With a top plane of 50, ItemLevel 50 passes and 51 is reported. The DataAssetError
            // is not thrown here but only words the message; the returned string copies what()
            // before the temporary is gone.
            for (std::size_t j = 0; j < row.Details.size(); ++j)
                if (row.Details[j].ItemLevel > topPlane)
                    return DataAssetError(file,
                                          "_RewardProperties[" + std::to_string(i) + "] (Level " + std::to_string(row.Level) +
                                              ") > Details[" + std::to_string(j) + "], field \"ItemLevel\"",
                                          "plane level " + std::to_string(row.Details[j].ItemLevel) +
                                              " is not in " + ItemNodeGroupDataFile + " (levels 1 to " +
                                              std::to_string(topPlane) + ")")
                        .what();
        }
    }
    // Incomes and prices are written with a suffix of the unit table.
    if (t.units) {
        // The number of suffixes is itself a valid unit: with 3 suffixes, units 0 to 3 pass and 4
        // is refused.
        const int topUnit = static_cast<int>(t.units->_UnitProperties.size());
        for (std::size_t i = 0; i < t.planes->_ItemNodeDatas.size(); ++i) {
            const ItemNodeData& d = t.planes->_ItemNodeDatas[i];
            // Each unit is paired with its field name so that the message can say which one is too
            // high. If both are, ProfitPerSecUnit is named, as it comes first.
            for (auto [field, unit] : {std::pair{"ProfitPerSecUnit", d.ProfitPerSecUnit}, std::pair{"PricesUnit", d.PricesUnit}})
                if (unit > topUnit)
                    return DataAssetError(ItemNodeGroupDataFile,
                                          "_ItemNodeDatas[" + std::to_string(i) + "] (\"" + d.Name + "\"), field \"" +
                                              field + "\"",
                                          "unit " + std::to_string(unit) + " has no suffix in " + Unit::AssetFile +
                                              " (units 0 to " + std::to_string(topUnit) + ")")
                        .what();
        }
    }
    return {};
}

// Checks that both shop tabs can fill their rows and that planes sold for diamonds have a diamond
// price. The row counts come first, and exactly ShopRowsPerTab entries are enough.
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
            // Near the top of the table these levels can lie beyond the last plane, and a level
            // that no plane has needs no price. With BuyFromLevel 8 and planes 1 to 9, level 9
            // must have a price and level 10 is passed over.
            bool sold = false;
            for (const ItemNodeData& d : planes._ItemNodeDatas) sold = sold || d.Level == level;
            // A negative result counts as no price, so a price of 0 passes.
            if (sold && diamonds.GetPrice(level) < 0)
                return DataAssetError(ItemDiamondPricesFile, "_Prices",
                                      "no diamond price for plane level " + std::to_string(level) +
                                          ", which the shop sells for diamonds while level " +
                                          std::to_string(r.Level) + " is the best unlocked")
                    .what();
        }
    return {};
}

// Looks the tables up afresh on each call and hands out pointers, not copies. A pointer can be
// null, so test it before use as the checks above do.
GameCatalogue::Tables GameCatalogue::GetTables() {
    const GameData& data = GameData::Current();
    Tables t;
    t.planes = data.Get<ItemNodeGroupData>(ItemNodeGroupDataFile);
    t.levels = data.Get<LevelData>(LevelDataFile);
    t.boxes = data.Get<BoxData>(BoxDataFile);
    // The picture tables share one type, so swapping two file names here would still compile and
    // show the wrong pictures.
    t.planeOnCell = data.Get<ItemNodeImage>(ItemImageBoardFile);
    t.planeIcon = data.Get<ItemNodeImage>(ItemImageIconFile);
    t.planeFlying = data.Get<ItemNodeImage>(ItemImageMovingFile);
    t.trailColours = data.Get<ColorData>(ColorDataFile);
    t.equipment = data.Get<EquipmentImage>(EquipmentImageFile);
    t.units = data.Get<Unit>(Unit::AssetFile);
    t.rewardBoxes = data.Get<RandomReward>(RandomRewardFile);
    t.touchBoxes = data.Get<RandomReward>(RandomTouchBoxFile);
    t.rewardIcons = data.Get<RewardIcon>(RewardIconFile);
    t.dailyMissions = data.Get<MissionTable>(MissionDailyFile);
    t.normalMissions = data.Get<MissionTable>(MissionNormalFile);
    t.missionIcons = data.Get<MissionIcon>(MissionIconFile);
    t.languageIcons = data.Get<LanguageIcon>(LanguageIconFile);
    t.offline = data.Get<OfflineData>(OfflineDataFile);
    t.diamondOffer = data.Get<DiamondOfferData>(DiamondOfferFile);
    t.planeShop = data.Get<ItemNodeImage>(ItemImageShopFile);
    t.currencies = data.Get<CurrencyImage>(CurrencyImageFile);
    t.shopDetail = data.Get<ItemShopDetail>(ItemShopDetailFile);
    t.diamondPrices = data.Get<ItemDiamondPrices>(ItemDiamondPricesFile);
    t.equipmentForSale = data.Get<EquipmentGroupData>(EquipmentGroupDataFile);
    t.equipmentIcons = data.Get<EquipmentIconData>(EquipmentIconDataFile);
    // A single EquipmentData on its own, unlike equipmentForSale, which holds a list of them.
    t.multiRewardCoins = data.Get<EquipmentData>(EquipmentMultiRewardCoinsFile);
    t.wheel = data.Get<WheelLuckyData>(WheelLuckyDataFile);
    t.bonus = data.Get<BonusData>(BonusDataFile);
    return t;
}

// Entries keep their file order and GetColor takes the first match, so of two entries with the
// same level the earlier one wins. A level outside 1 to ItemNodeData::MostLevel is refused.
ColorData GameCatalogue::ReadColorData(const AssetNode& root) {
    ColorData table;
    for (const AssetNode& e : root.Array("_ColorProperties"))
        table._ColorProperties.push_back({e.Int("Level", 1, ItemNodeData::MostLevel), e.Colour("Color")});
    return table;
}

// Accepts the names in CurrencyIdNames, the same list that equipment entries use. A currency
// without an entry is no error here; GetIconCurrency then answers with the empty name.
CurrencyImage GameCatalogue::ReadCurrencyImage(const AssetNode& root) {
    CurrencyImage table;
    for (const AssetNode& e : root.Array("_CurrencyProperties"))
        table._CurrencyProperties.push_back(
            {e.Enum<CurrencyEnums::CurrencyId>("CurrencyId", CurrencyIdNames), e.Text("IconCurrency")});
    return table;
}

}  // namespace pelorin
