/*
 * Registers the equipment image table with the game data by path.
 */
#include "economy/economy_assets.h"

#include "economy/equipment_image.h"

namespace pelorin {

void EconomyAssets::Add(GameData& data) { data.Add<EquipmentImage>(EquipmentImageFile); }

}  // namespace pelorin
