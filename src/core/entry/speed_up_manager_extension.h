#pragma once
// Entry points into the speed-up boost for the track and the HUD. Until a speed-up manager
// installs its hooks they answer "no boost running" and do nothing.
#include <functional>

namespace pelorin {

class SpeedUpManagerExtension {
public:
    // Installed by the speed-up manager while it exists, cleared when it goes.
    struct Hooks {
        std::function<bool()> IsEnableSpeedUp;
        std::function<void()> EnableHud;
    };
    static Hooks hooks;

    static bool IsEnableSpeedUp();
    // Opens the speed-up panel.
    static void EnableHud();
};

}  // namespace pelorin
