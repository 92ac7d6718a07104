#pragma once
// Entry point into the diamond shop panel for the HUD; does nothing until its manager installs the hook.
#include <functional>

namespace pelorin {

class DiamondManagerExtension {
public:
    struct Hooks {
        std::function<void()> EnableHud;
    };
    static Hooks hooks;

    // Opens the diamond shop panel.
    static void EnableHud();
};

}  // namespace pelorin
