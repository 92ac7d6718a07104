/*
 * Registers the board's tables with the game data: one file each for node groups, levels and
 * boxes, then six files that all load as ItemNodeImage records.
 */
#include "board/board_assets.h"

#include "board/box_data.h"
#include "board/item_node_group_data.h"
#include "board/item_node_image.h"
#include "board/level_data.h"

namespace pelorin {

void BoardAssets::Add(GameData& data) {
    data.Add<ItemNodeGroupData>(ItemNodeGroupDataFile);
    data.Add<LevelData>(LevelDataFile);
    data.Add<BoxData>(BoxDataFile);
    for (const char* file : {ItemImageBoardFile, ItemImageIconFile, ItemImageMovingFile, ItemImageShopFile,
                             ItemImageSuperMergeFile, ItemImageUnlockFile})
        data.Add<ItemNodeImage>(file);
}

}  // namespace pelorin
