#pragma once
// What the wheel, the bonus and the merge offers gave during this process, for the headless
// summary. Counted by the managers as they pay.
#include <cstdint>

#include "platform/static_reset.h"

namespace pelorin {

struct RewardTally {
    static inline std::int64_t spins = 0;
    static inline std::int64_t bonuses = 0;
    static inline std::int64_t mergeRewards = 0;
    static inline std::int64_t superMerges = 0;

    static void Reset() { spins = bonuses = mergeRewards = superMerges = 0; }

private:
    struct ResetHook {
        ResetHook() { StaticReset::Register([] { Reset(); }); }
    };
    static inline ResetHook resetHook_{};
};

}  // namespace pelorin
