#pragma once
// What the boosts gave during this process, for the headless summary: seconds of speed-up flown,
// offline payouts taken and free diamonds granted. Counted by the managers as they pay.
#include <cstdint>

#include "platform/static_reset.h"

namespace pelorin {

struct BoostTally {
    static inline std::int64_t speedUpSeconds = 0;
    static inline std::int64_t offlinePaid = 0;
    static inline std::int64_t freeDiamonds = 0;

    static void Reset() { speedUpSeconds = offlinePaid = freeDiamonds = 0; }

private:
    struct ResetHook {
        ResetHook() { StaticReset::Register([] { Reset(); }); }
    };
    static inline ResetHook resetHook_{};
};

}  // namespace pelorin
