#pragma once
// Entry points into the super-merge offer for the board; they do nothing until a super-merge
// manager installs its hooks.
#include <functional>

#include "core/entry/entry_point.h"

namespace pelorin {

class SuperMergeManagerExtension {
public:
    // Installed by the super-merge manager while it exists.
    struct Hooks {
        static constexpr const char* Name = "SuperMergeManager";
        std::function<void(int item_level)> MergeItemLevel{};
        std::function<void()> DisableHud{};
    };
    using Entry = EntryPoint<Hooks>;

    // Whether a manager is there to take the offer: without one the board merges normally, since
    // nobody would ever answer the offer.
    static bool IsAvailable();
    // Shows the offer for two planes of this level.
    static void MergeItemLevel(int item_level);
    // Closes the offer.
    static void DisableHud();
};

}  // namespace pelorin
