/*
 * Reads the player level table and answers questions about one level. The two capacity getters
 * share RowOrLast and so keep answering past the table's end, while the experience lookup reports
 * a missing level with -1. FromAsset checks single rows first, then the run of levels as a whole.
 */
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
    // Differs from 0, which a row may hold on the last level.
    return -1;
}

// Null only for an empty table; otherwise the fallback is the last row in file order.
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
    for (const AssetNode& e : root.Array("_LevelProperties")) {
        LevelProperty row;
        row.Level = e.Int("Level", 1, MostLevel);
        row.LevelUpExp = e.Int("LevelUpExp", 0, MostExp);
        row.MaxItem = e.Int("MaxItem", 1, MostCells);
        // The upper limit is this row's own MaxItem, so that must be read first: with 12 cells, 0
        // to 12 planes may fly.
        row.MaxItemInPlay = e.Int("MaxItemInPlay", 0, row.MaxItem);
        table._LevelProperties.push_back(row);
    }
    if (table._LevelProperties.empty()) root.Fail("_LevelProperties", "the table has no player level");
    // Every level up to the last has a row, and only the last one cannot be left.
    const int last = table.GetMaxLevel();
    // With rows 1, 2 and 4, level 3 gets the fallback row, whose Level differs, and is reported as
    // missing.
    for (int level = 1; level <= last; ++level) {
        const LevelProperty* row = table.RowOrLast(level);
        if (row->Level != level)
            root.Fail("_LevelProperties", "no row for player level " + std::to_string(level) + " (levels run from 1 to " +
                                              std::to_string(last) + " without a gap)");
        if (level < last && row->LevelUpExp <= 0)
            root.Fail("_LevelProperties", "player level " + std::to_string(level) +
                                              " has LevelUpExp " + std::to_string(row->LevelUpExp) +
                                              "; only the last level may have none");
    }
    return table;
}

}  // namespace pelorin
