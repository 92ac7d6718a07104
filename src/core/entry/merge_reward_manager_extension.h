#pragma once
// Entry points into the merge-reward panel for the board; they do nothing until a merge-reward
// manager installs its hooks.
#include <functional>

#include "core/entry/entry_point.h"

namespace pelorin {

class MergeRewardManagerExtension {
public:
    // Installed by the merge-reward manager while it exists.
    struct Hooks {
        static constexpr const char* Name = "MergeRewardManager";
        std::function<void(double coins, int unit)> MergeReward{};
        std::function<void(double coins, int unit)> UpdateValueReward{};
        std::function<void()> DisableHud{};
    };
    using Entry = EntryPoint<Hooks>;

    // Opens the panel offering this amount (not normalised; the panel does that).
    static void MergeReward(double coins, int unit);
    // Pays this amount instead of the normal one.
    static void UpdateValueReward(double coins, int unit);
    // Closes the panel.
    static void DisableHud();
};

}  // namespace pelorin
