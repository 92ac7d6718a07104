#pragma once
// Entry points into the reward effects for the features below the HUD (mission rewards): the
// timed coin multiplier. Without an effects manager a call does nothing and IsAvailable is false.
#include <functional>

#include "core/entry/entry_point.h"

namespace pelorin {

class GameActionManagerExtension {
public:
    // Installed by the reward-effects manager while it exists.
    struct Hooks {
        static constexpr const char* Name = "GameActionManager";
        std::function<void(int)> SetMultiRewardCoins{};
    };
    using Entry = EntryPoint<Hooks>;

    static bool IsAvailable() { return Entry::IsInstalled(); }
    // Starts or extends the timed coin multiplier by `seconds`.
    static void SetMultiRewardCoins(int seconds) { Entry::Run(&Hooks::SetMultiRewardCoins, seconds); }
};

}  // namespace pelorin
