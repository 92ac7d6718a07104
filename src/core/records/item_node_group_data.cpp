/*
 * Reads the plane levels in file order and finds them by level or by position. The lookup by level
 * falls back to the last record, so FromAsset uses that fallback to detect gaps.
 */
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
    // Positions count from 0, so an index equal to the size is already outside.
    if (index < 0 || index >= GetSize()) return nullptr;
    return &_ItemNodeDatas[static_cast<std::size_t>(index)];
}

ItemNodeGroupData ItemNodeGroupData::FromAsset(const AssetNode& root) {
    ItemNodeGroupData group;
    for (const AssetNode& e : root.Array("_ItemNodeDatas")) group._ItemNodeDatas.push_back(ItemNodeData::FromAsset(e));
    // A merge makes the next level: a gap would make the top plane instead.
    if (group._ItemNodeDatas.empty()) root.Fail("_ItemNodeDatas", "the table has no plane level");
    // With levels 1, 2 and 4, the lookup of 3 falls back to the last record, whose level is 4, and
    // the gap is reported. Records need not be sorted for this check.
    for (int level = 1; level <= group.GetMaxLevel(); ++level)
        if (group.GetDataItemWithLevel(level)->Level != level)
            root.Fail("_ItemNodeDatas", "no record for plane level " + std::to_string(level) + " (levels run from 1 to " +
                                            std::to_string(group.GetMaxLevel()) + " without a gap)");
    return group;
}

}  // namespace pelorin
