#include "core/records/game_catalogue.h"

#include "core/records/box_data.h"
#include "core/records/color_data.h"
#include "core/records/currency_image.h"
#include "core/records/diamond_offer_data.h"
#include "core/records/equipment_image.h"
#include "core/records/item_node_group_data.h"
#include "core/records/item_node_image.h"
#include "core/records/level_data.h"
#include "core/records/offline_data.h"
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
    data.Add<OfflineData>(OfflineDataFile);
    data.Add<DiamondOfferData>(DiamondOfferFile);
}

std::string GameCatalogue::Load(const Resources& resources) {
    GameData& data = GameData::Current();
    Add(data);
    return data.Load(resources);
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
    t.offline = data.Get<OfflineData>(OfflineDataFile);
    t.diamondOffer = data.Get<DiamondOfferData>(DiamondOfferFile);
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
