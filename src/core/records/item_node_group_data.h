#pragma once
// Every plane level, in the order the shop lists them. The board, the application manager and the
// shop share one group.
#include <vector>

#include "core/records/item_node_data.h"
#include "core/records/asset_node.h"

namespace pelorin {

class ItemNodeGroupData {
public:
    std::vector<ItemNodeData> _ItemNodeDatas;

    // The largest level; 0 for an empty group (negative levels never count).
    int GetMaxLevel() const;
    // The first record of that level; the last record when none matches (so a level past the
    // table makes the highest plane); none for an empty group.
    const ItemNodeData* GetDataItemWithLevel(int level) const;
    int GetSize() const { return static_cast<int>(_ItemNodeDatas.size()); }
    // The record at that position; none outside the array.
    const ItemNodeData* GetDataWithIndex(int index) const;

    static ItemNodeGroupData FromAsset(const AssetNode& root);
};

}  // namespace pelorin
