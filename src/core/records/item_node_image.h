#pragma once
// Plane pictures by level. There is one table per way of drawing a plane: standing in a cell, the
// small cell icon, flying the track, and the shop, super-merge and unlock panels.
#include <string>
#include <vector>

#include "core/records/asset_node.h"

namespace pelorin {

class ItemNodeImage {
public:
    struct ItemProperties {
        int Level = 0;
        std::string Texture;  // sprite name
    };

    std::vector<ItemProperties> _Item;

    // The picture of the first entry of that level; the empty name (no picture) when none.
    const std::string& GetSpriteWithLevel(int level) const;

    static ItemNodeImage FromAsset(const AssetNode& root);
};

}  // namespace pelorin
