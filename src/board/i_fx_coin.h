#pragma once
// The rising coin text of a finished lap, as the board hands it out from its pool. The flight
// side's coin text implements it.
#include <string>

#include "platform/math.h"

namespace pelorin {

class IFxCoin {
public:
    virtual ~IFxCoin() = default;

    // Shows `value` rising from `position`, then goes back to its pool.
    virtual void Enable(Vector3 position, const std::string& value) = 0;
};

}  // namespace pelorin
