#pragma once
// Entry point into the coca exchange panel for the HUD; does nothing until its manager installs the hook.
#include <functional>

#include "core/entry/entry_point.h"

namespace pelorin {

class CocaManagerExtension {
public:
    // Installed by its manager while it exists.
    struct Hooks {
        static constexpr const char* Name = "CocaManager";
        std::function<void()> EnableHud{};
    };
    using Entry = EntryPoint<Hooks>;

    // Opens the coca exchange panel.
    static void EnableHud();
};

}  // namespace pelorin
