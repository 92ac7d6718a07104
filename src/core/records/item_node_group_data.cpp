#include "core/records/item_node_group_data.h"

#include <algorithm>

namespace pelorin {

int ItemNodeGroupData::GetMaxLevel() const {
    int max = 0;
    for (const auto& d : _ItemNodeDatas) max = std::max(max, d.Level);
    return max;
}

const ItemNodeData* ItemNodeGroupData::GetDataItemWithLevel(int level) const {
    for (const auto& d : _ItemNodeDatas)
        if (d.Level == level) return &d;
    return _ItemNodeDatas.empty() ? nullptr : &_ItemNodeDatas.back();
}

const ItemNodeData* ItemNodeGroupData::GetDataWithIndex(int index) const {
    if (index < 0 || index >= GetSize()) return nullptr;
    return &_ItemNodeDatas[static_cast<std::size_t>(index)];
}

ItemNodeGroupData ItemNodeGroupData::FromAsset(const AssetNode& root) {
    ItemNodeGroupData group;
    for (const AssetNode& e : root.Array("_ItemNodeDatas")) group._ItemNodeDatas.push_back(ItemNodeData::FromAsset(e));
    return group;
}

}  // namespace pelorin
