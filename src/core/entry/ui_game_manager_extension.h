#pragma once
// The HUD's top bar for the panels below it in the layer order: a coin counter while a panel is
// open, the level otherwise. Does nothing in a scene without a HUD.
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
