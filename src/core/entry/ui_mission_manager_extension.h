#pragma once
// Entry point into the mission panel for the HUD; does nothing until its manager installs the hook.
#include <functional>

namespace pelorin {

class UIMissionManagerExtension {
public:
    struct Hooks {
        std::function<void()> EnableHud;
    };
    static Hooks hooks;

    // Opens the mission panel.
    static void EnableHud();
};

}  // namespace pelorin
