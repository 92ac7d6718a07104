#pragma once
// One row per player level: the experience to leave it, the board cells in use and the flight
// slots.
#include <vector>

#include "core/records/asset_node.h"

namespace pelorin {

class LevelData {
public:
    struct LevelProperty {
        int Level = 0;
        int LevelUpExp = 0;     // 0 or less: the level cannot be left
        int MaxItem = 0;        // board cells in use
        int MaxItemInPlay = 0;  // planes that may fly at once
    };

    std::vector<LevelProperty> _LevelProperties;

    // The largest level; 0 when empty.
    int GetMaxLevel() const;
    // LevelUpExp of the first row of that level; -1 when there is none.
    int GetExpWithLevel(int level) const;
    // MaxItem of the first row of that level, else of the last row.
    int GetMaxItemWithLevel(int level) const;
    // MaxItemInPlay of the first row of that level, else of the last row.
    int GetMaxItemInPlayWithLevel(int level) const;
    int GetSize() const { return static_cast<int>(_LevelProperties.size()); }

    // Board cells and flight slots: the scene's board has far fewer cells than this, and no more
    // planes fly than the board holds.
    static constexpr int MostLevel = 10000;
    static constexpr int MostCells = 64;
    static constexpr int MostExp = 1000000000;

    static LevelData FromAsset(const AssetNode& root);

private:
    const LevelProperty* RowOrLast(int level) const;
};

}  // namespace pelorin
