#pragma once
// Entry point into the settings panel for the HUD; does nothing until its manager installs the hook.
#include <functional>

namespace pelorin {

class SettingManagerExtension {
public:
    struct Hooks {
        std::function<void()> EnableHud;
    };
    static Hooks hooks;

    // Opens the settings panel.
    static void EnableHud();
};

}  // namespace pelorin
