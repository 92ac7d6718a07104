#pragma once
// Entry point into the lucky wheel for the HUD; does nothing until a wheel manager installs it.
#include <functional>

namespace pelorin {

class WheelLuckyManagerExtension {
public:
    struct Hooks {
        std::function<void()> EnableWheelLuckyManager;
    };
    static Hooks hooks;

    // Opens the wheel panel.
    static void EnableWheelLuckyManager();
};

}  // namespace pelorin
