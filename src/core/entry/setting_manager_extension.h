#pragma once
// Entry point into the settings panel for the HUD; does nothing until its manager installs the hook.
#include <functional>

#include "core/entry/entry_point.h"

namespace pelorin {

class SettingManagerExtension {
public:
    // Installed by its manager while it exists.
    struct Hooks {
        static constexpr const char* Name = "SettingManager";
        std::function<void()> EnableHud{};
    };
    using Entry = EntryPoint<Hooks>;

    // Opens the settings panel.
    static void EnableHud();
};

}  // namespace pelorin
