#pragma once
// Entry point into the coca exchange panel for the HUD; does nothing until its manager installs the hook.
#include <functional>

namespace pelorin {

class CocaManagerExtension {
public:
    struct Hooks {
        std::function<void()> EnableHud;
    };
    static Hooks hooks;

    // Opens the coca exchange panel.
    static void EnableHud();
};

}  // namespace pelorin
