#pragma once
// Entry point into the mission panel for the HUD; does nothing until its manager installs the hook.
#include <functional>

#include "core/entry/entry_point.h"

namespace pelorin {

class UIMissionManagerExtension {
public:
    // Installed by its manager while it exists.
    struct Hooks {
        static constexpr const char* Name = "UIMissionManager";
        std::function<void()> EnableHud{};
    };
    using Entry = EntryPoint<Hooks>;

    // Opens the mission panel.
    static void EnableHud();
};

}  // namespace pelorin
