#include "core/records/level_data.h"

#include <algorithm>

namespace pelorin {

int LevelData::GetMaxLevel() const {
    int max = 0;
    for (const auto& p : _LevelProperties) max = std::max(max, p.Level);
    return max;
}

int LevelData::GetExpWithLevel(int level) const {
    for (const auto& p : _LevelProperties)
        if (p.Level == level) return p.LevelUpExp;
    return -1;
}

const LevelData::LevelProperty* LevelData::RowOrLast(int level) const {
    for (const auto& p : _LevelProperties)
        if (p.Level == level) return &p;
    return _LevelProperties.empty() ? nullptr : &_LevelProperties.back();
}

// An empty table is not a supported asset; it answers 0 rather than failing.
int LevelData::GetMaxItemWithLevel(int level) const {
    const LevelProperty* p = RowOrLast(level);
    return p ? p->MaxItem : 0;
}

int LevelData::GetMaxItemInPlayWithLevel(int level) const {
    const LevelProperty* p = RowOrLast(level);
    return p ? p->MaxItemInPlay : 0;
}

LevelData LevelData::FromAsset(const AssetNode& root) {
    LevelData table;
    for (const AssetNode& e : root.Array("_LevelProperties"))
        table._LevelProperties.push_back({e.Int("Level"), e.Int("LevelUpExp"), e.Int("MaxItem"), e.Int("MaxItemInPlay")});
    return table;
}

}  // namespace pelorin
