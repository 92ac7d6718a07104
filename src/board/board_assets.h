#pragma once
// The board's tables kept in data files, and where they are.
#include "core/assets/game_data.h"

namespace pelorin {

class BoardAssets {
public:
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

    static void Add(GameData& data);
};

}  // namespace pelorin
