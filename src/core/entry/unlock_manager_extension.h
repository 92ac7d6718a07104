#pragma once
// Entry points into the unlock card of a new plane level for the board; they do nothing until an
// unlock manager installs its hooks.
#include <functional>

#include "core/entry/entry_point.h"

namespace pelorin {

class UnlockManagerExtension {
public:
    // Installed by the unlock manager while it exists.
    struct Hooks {
        static constexpr const char* Name = "UnlockManager";
        std::function<void(int item_level)> UnlockItemLevel{};
        std::function<void()> EnableHud{};
    };
    using Entry = EntryPoint<Hooks>;

    // Prepares the card of this level and records the unlock.
    static void UnlockItemLevel(int item_level);
    // Shows the card.
    static void EnableHud();
};

}  // namespace pelorin
