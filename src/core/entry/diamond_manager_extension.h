#pragma once
// Entry point into the diamond shop panel for the HUD; does nothing until its manager installs the hook.
#include <functional>

#include "core/entry/entry_point.h"

namespace pelorin {

class DiamondManagerExtension {
public:
    // Installed by its manager while it exists.
    struct Hooks {
        static constexpr const char* Name = "DiamondManager";
        std::function<void()> EnableHud{};
    };
    using Entry = EntryPoint<Hooks>;

    // Opens the diamond shop panel.
    static void EnableHud();
};

}  // namespace pelorin
