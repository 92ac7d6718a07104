/*
 * Ties the tables of the separate folders to the one shared GameData store. LoadGameData declares
 * them and then loads, and GetTables looks each one up by type and file name and gathers the
 * pointers in one struct. Loading has to come first, or the lookups have nothing to find.
 */
#include "scenes/game_data_boot.h"

#include "board/board_assets.h"
#include "board/box_data.h"
#include "board/item_node_group_data.h"
#include "board/item_node_image.h"
#include "board/level_data.h"
#include "boosts/boosts_assets.h"
#include "boosts/random_reward.h"
#include "boosts/reward_icon.h"
#include "core/assets/core_assets.h"
#include "core/assets/game_data.h"
#include "core/color_data.h"
#include "economy/economy_assets.h"
#include "economy/equipment_image.h"
#include "persistence/unit.h"

namespace pelorin {

std::string GameDataBoot::LoadGameData(const Resources& resources) {
    // All declarations go in before the single Load at the end, whose message is passed on
    // unchanged, so a caller must check it for text.
    GameData& data = GameData::Current();
    CoreAssets::Add(data);
    data.Add<Unit>(Unit::AssetFile);
    BoardAssets::Add(data);
    BoostsAssets::Add(data);
    EconomyAssets::Add(data);
    return data.Load(resources);
}

// The struct only borrows the tables. Where one type serves several files, as with the three
// ItemNodeImage and the two RandomReward tables, only the file name tells them apart, so a swapped
// name would still compile.
GameDataBoot::Tables GameDataBoot::GetTables() {
    const GameData& data = GameData::Current();
    Tables t;
    t.planes = data.Get<ItemNodeGroupData>(BoardAssets::ItemNodeGroupDataFile);
    t.levels = data.Get<LevelData>(BoardAssets::LevelDataFile);
    t.boxes = data.Get<BoxData>(BoardAssets::BoxDataFile);
    t.planeOnCell = data.Get<ItemNodeImage>(BoardAssets::ItemImageBoardFile);
    t.planeIcon = data.Get<ItemNodeImage>(BoardAssets::ItemImageIconFile);
    t.planeFlying = data.Get<ItemNodeImage>(BoardAssets::ItemImageMovingFile);
    t.trailColours = data.Get<ColorData>(CoreAssets::ColorDataFile);
    t.equipment = data.Get<EquipmentImage>(EconomyAssets::EquipmentImageFile);
    t.units = data.Get<Unit>(Unit::AssetFile);
    t.rewardBoxes = data.Get<RandomReward>(BoostsAssets::RandomRewardFile);
    t.touchBoxes = data.Get<RandomReward>(BoostsAssets::RandomTouchBoxFile);
    t.rewardIcons = data.Get<RewardIcon>(BoostsAssets::RewardIconFile);
    return t;
}

}  // namespace pelorin
