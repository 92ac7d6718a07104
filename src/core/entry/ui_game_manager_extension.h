#pragma once
// Entry points into the HUD's top bar for panels below the HUD: the coin counter above an open
// panel, and the level display again when it closes. Without a HUD they do nothing.
#include <functional>

#include "core/entry/entry_point.h"

namespace pelorin {

class UIGameManagerExtension {
public:
    // Installed by the HUD while it exists.
    struct Hooks {
        static constexpr const char* Name = "UIGameManager";
        std::function<void()> EnableHubCoins;
        std::function<void()> EnableHubLevel;
    };
    using Entry = EntryPoint<Hooks>;

    static void EnableHubCoins() { Entry::Run(&Hooks::EnableHubCoins); }
    static void EnableHubLevel() { Entry::Run(&Hooks::EnableHubLevel); }
};

}  // namespace pelorin
