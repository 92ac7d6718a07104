#pragma once
// Pool identifiers and the keys the pools are stored under.
#include <array>
#include <cstdint>
#include <string>

namespace pelorin {

struct PoolEnums {
    enum class PoolId : std::int32_t {
        None = 0,
        BaseItemMoving = 1,
        BaseItemGrid = 2,
        BaseItemBox = 3,
        FxRaiseGold = 4,
        FxExplose_Firework = 5,
        FxSunshine = 6,
        FxItem_Diamond = 7,
        FxStarExp = 8,
        FxItem_Coins = 9,
        FxUIDisplaySpeedUp = 10,
        Mission_Layout = 11,
        Reward_Layout = 12,
        Trash = 13,  // the board's discard cell, never a pool: it has no key
    };

    static const std::array<std::string, 13> PoolKey;

    // The key of a pool; empty for Trash or anything outside the table, which no pool accepts.
    static const std::string& GetPoolKey(PoolId id);
};

}  // namespace pelorin
