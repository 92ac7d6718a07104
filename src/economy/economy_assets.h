#pragma once
// The economy's tables kept in data files, and where they are.
#include "core/assets/game_data.h"

namespace pelorin {

class EconomyAssets {
public:
    static constexpr const char* EquipmentImageFile = "assets/equipment_image.json";

    static void Add(GameData& data);
};

}  // namespace pelorin
