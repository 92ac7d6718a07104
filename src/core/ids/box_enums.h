#pragma once
#include <cstdint>

namespace pelorin {

class BoxEnums {
public:
    enum class BoxId : std::int32_t {
        RandomBox = 0,  // tapped out of the HUD's get-reward button
        RewardBox = 1,  // granted by the bonus, the lucky wheel and other rewards
        ShopBox = 2,    // bought in the shop
    };
};

}  // namespace pelorin
