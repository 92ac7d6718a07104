#pragma once
#include <cstdint>

namespace pelorin {

class BonusEnums {
public:
    enum class BonusId : std::int32_t {
        None = 0,
        X5RewardCoins = 1,  // timed coin multiplier
        RandomBox = 2,      // gift boxes
        FreeDiamonds = 3,
    };
};

}  // namespace pelorin
