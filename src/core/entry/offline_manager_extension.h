#pragma once
// Entry point into the offline earnings for the board's start-up; does nothing until an offline
// manager installs its hook.
#include <functional>

#include "core/entry/entry_point.h"

namespace pelorin {

class OfflineManagerExtension {
public:
    // Installed by the offline manager while it exists.
    struct Hooks {
        static constexpr const char* Name = "OfflineManager";
        std::function<void(double profitPerSec, int profitUnit)> EnableOfflineProfit{};
    };
    using Entry = EntryPoint<Hooks>;

    // Works out what the time away earned at this profit per second and offers it.
    static void EnableOfflineProfit(double profitPerSec, int profitUnit);
};

}  // namespace pelorin
