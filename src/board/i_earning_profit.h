#pragma once
// The profit per second of the planes on the track, after the earning multipliers, as the board
// reads it to size offline earnings and merge rewards. The earning manager implements it.
#include "platform/engine.h"

namespace pelorin {

class IEarningProfit {
public:
    virtual ~IEarningProfit() = default;

    virtual double ProfitPerSec() const = 0;
    virtual int ProfitUnit() const = 0;

    // The first active one in the loaded scenes, or null.
    static IEarningProfit* Find() {
        return Engine::HasCurrent() ? Engine::Current().FindObjectOfType<IEarningProfit>() : nullptr;
    }
};

}  // namespace pelorin
