#pragma once
// Entry point into the lucky wheel for the HUD; does nothing until its manager installs the hook.
#include <functional>

#include "core/entry/entry_point.h"

namespace pelorin {

class WheelLuckyManagerExtension {
public:
    // Installed by its manager while it exists.
    struct Hooks {
        static constexpr const char* Name = "WheelLuckyManager";
        std::function<void()> EnableWheelLuckyManager{};
    };
    using Entry = EntryPoint<Hooks>;

    // Opens the lucky wheel.
    static void EnableWheelLuckyManager();
};

}  // namespace pelorin
