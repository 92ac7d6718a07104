/*
 * Reads one table of plane pictures and finds a sprite name by level.
 */
#include "core/records/item_node_image.h"

#include "core/records/item_node_data.h"

namespace pelorin {

const std::string& ItemNodeImage::GetSpriteWithLevel(int level) const {
    // Static because the function returns a reference, which must outlive the call when no entry
    // matches.
    static const std::string none;
    for (const auto& p : _Item)
        if (p.Level == level) return p.Texture;
    return none;
}

ItemNodeImage ItemNodeImage::FromAsset(const AssetNode& root) {
    ItemNodeImage table;
    for (const AssetNode& e : root.Array("_Item")) table._Item.push_back({e.Int("Level", 1, ItemNodeData::MostLevel), e.Text("Texture")});
    return table;
}

}  // namespace pelorin
