#pragma once
// The one catalogue of the game's data tables: where each lives under the data directory, how it is
// read, and the loaded tables. Start-up loads them all once, before the first scene.
#include <string>

#include "core/records/asset_node.h"
#include "core/records/game_data.h"

namespace pelorin {

class Resources;
class BoxData;
class ColorData;
class CurrencyImage;
class DiamondOfferData;
class EquipmentData;
class EquipmentGroupData;
class EquipmentIconData;
class EquipmentImage;
class ItemDiamondPrices;
class ItemShopDetail;
class ItemNodeGroupData;
class ItemNodeImage;
class LanguageIcon;
class LevelData;
class MissionIcon;
class MissionTable;
class OfflineData;
class RandomReward;
class RewardIcon;
class Unit;
class WheelLuckyData;
class BonusData;

class GameCatalogue {
public:
    // Plane levels, player levels and gift boxes.
    static constexpr const char* ItemNodeGroupDataFile = "assets/item_node_group_data.json";
    static constexpr const char* LevelDataFile = "assets/level_data.json";
    static constexpr const char* BoxDataFile = "assets/box_data.json";
    // Plane pictures, one table per way of drawing a plane.
    static constexpr const char* ItemImageBoardFile = "assets/item_node_image_board.json";
    static constexpr const char* ItemImageIconFile = "assets/item_node_image_icon.json";
    static constexpr const char* ItemImageMovingFile = "assets/item_node_image_moving.json";
    static constexpr const char* ItemImageShopFile = "assets/item_node_image_shop.json";
    static constexpr const char* ItemImageSuperMergeFile = "assets/item_node_image_super_merge.json";
    static constexpr const char* ItemImageUnlockFile = "assets/item_node_image_unlock.json";
    // Currency icons and the trail colour of each plane level.
    static constexpr const char* ColorDataFile = "assets/color_data.json";
    static constexpr const char* CurrencyImageFile = "assets/currency_image.json";
    // Plane levels of reward boxes and of the get-reward button's boxes.
    static constexpr const char* RandomRewardFile = "assets/random_reward.json";
    static constexpr const char* RandomTouchBoxFile = "assets/random_touch_box.json";
    static constexpr const char* RewardIconFile = "assets/reward_icon.json";
    static constexpr const char* EquipmentImageFile = "assets/equipment_image.json";
    // The mission lists and the icon of each mission kind.
    static constexpr const char* MissionDailyFile = "assets/mission_daily.json";
    static constexpr const char* MissionNormalFile = "assets/mission_normal.json";
    static constexpr const char* MissionIconFile = "assets/mission_icon.json";
    // The flag of each language.
    static constexpr const char* LanguageIconFile = "assets/language_icon.json";
    // Offline earning bands and the diamond panel's free offer.
    static constexpr const char* OfflineDataFile = "assets/offline_data.json";
    static constexpr const char* DiamondOfferFile = "assets/diamond_offer.json";
    // The shop: row names and bars, diamond prices, the equipment levels for sale, the ability
    // icons and the factor of the timed coin bonus.
    static constexpr const char* ItemShopDetailFile = "assets/item_shop_detail.json";
    static constexpr const char* ItemDiamondPricesFile = "assets/item_diamond_prices.json";
    static constexpr const char* EquipmentGroupDataFile = "assets/equipment_group_data.json";
    static constexpr const char* EquipmentIconDataFile = "assets/equipment_icon_data.json";
    static constexpr const char* EquipmentMultiRewardCoinsFile = "assets/equipment_multi_reward_coins.json";
    // The lucky wheel's segments.
    static constexpr const char* WheelLuckyDataFile = "assets/wheel_lucky_data.json";
    // The bonus object's prizes.
    static constexpr const char* BonusDataFile = "assets/bonus_data.json";
    // Rows one tab of the shop shows at a time; a table with fewer cannot fill it.
    static constexpr int ShopRowsPerTab = 5;

    // How a CurrencyEnums::CurrencyId is written in data files.
    static constexpr AssetEnumName CurrencyIdNames[] = {
        {"Diamonds", 0}, {"Coca", 1}, {"Cash", 2}, {"Ads", 3}, {"Lock", 4}};

    // Declares every table of the catalogue on `data`.
    static void Add(GameData& data);
    // Declares every table and reads those not read yet. Answers the message of the first bad file
    // (file, entry, problem), or the empty text when everything is in.
    static std::string Load(const Resources& resources);
    // What no single table can check alone: gift boxes hold plane levels the plane table has, and
    // record units have suffixes. The message of the first problem, or "".
    static std::string CheckAcrossTables();

    // The loaded tables (null for one that is not loaded).
    struct Tables {
        const ItemNodeGroupData* planes = nullptr;
        const LevelData* levels = nullptr;
        const BoxData* boxes = nullptr;
        const ItemNodeImage* planeOnCell = nullptr;
        const ItemNodeImage* planeIcon = nullptr;
        const ItemNodeImage* planeFlying = nullptr;
        const ColorData* trailColours = nullptr;
        const EquipmentImage* equipment = nullptr;
        const Unit* units = nullptr;
        const RandomReward* rewardBoxes = nullptr;
        const RandomReward* touchBoxes = nullptr;
        const RewardIcon* rewardIcons = nullptr;
        const MissionTable* dailyMissions = nullptr;
        const MissionTable* normalMissions = nullptr;
        const MissionIcon* missionIcons = nullptr;
        const LanguageIcon* languageIcons = nullptr;
        const OfflineData* offline = nullptr;
        const DiamondOfferData* diamondOffer = nullptr;
        const ItemNodeImage* planeShop = nullptr;
        const CurrencyImage* currencies = nullptr;
        const ItemShopDetail* shopDetail = nullptr;
        const ItemDiamondPrices* diamondPrices = nullptr;
        const EquipmentGroupData* equipmentForSale = nullptr;
        const EquipmentIconData* equipmentIcons = nullptr;
        const EquipmentData* multiRewardCoins = nullptr;
        const WheelLuckyData* wheel = nullptr;
        const BonusData* bonus = nullptr;
    };
    static Tables GetTables();

    static ColorData ReadColorData(const AssetNode& root);
    static CurrencyImage ReadCurrencyImage(const AssetNode& root);
    // Own-plane missions must name a plane level of the plane table: the message, or "".
    static std::string CheckMissionPlaneLevels(const GameData& data);
    // Checks that need two tables at once: every level the shop can sell for diamonds has a
    // diamond price, and each tab has rows enough to fill it. The message, or the empty text.
    static std::string CheckShop(const ItemNodeGroupData& planes, const ItemDiamondPrices& diamonds,
                                 const EquipmentGroupData& equipment);
};

}  // namespace pelorin
