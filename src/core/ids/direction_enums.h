/*
 * Numbers the four directions from 1, leaving 0 for None.
 */
#pragma once
#include <cstdint>

namespace pelorin {

class DirectionEnums {
public:
    enum class DirectionId : std::int32_t {
        None = 0,
        Left = 1,
        Right = 2,
        Down = 3,
        Up = 4,
    };
};

}  // namespace pelorin
