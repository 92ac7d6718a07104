#pragma once
#include <cstdint>

namespace pelorin {

class RewardEnums {
public:
    enum class RewardId : std::int32_t {
        X5RewardCoins = 0,  // timed coin multiplier
        Diamonds = 1,
        SpeedUp = 2,
        Box = 3,   // gift boxes
        Cash = 4,  // coins; not a wheel prize
    };
};

}  // namespace pelorin
