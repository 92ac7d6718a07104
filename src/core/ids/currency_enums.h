#pragma once
#include <cstdint>

namespace pelorin {

class CurrencyEnums {
public:
    enum class CurrencyId : std::int32_t {
        Diamonds = 0,
        Coca = 1,
        Cash = 2,  // coins
        Ads = 3,   // paid by watching a video
        Lock = 4,  // not buyable
    };
};

}  // namespace pelorin
