#pragma once
// Entry points into the speed-up boost for the track and the HUD. Until a speed-up manager
// installs its hooks they answer "no boost running" and do nothing.
#include <functional>

#include "core/entry/entry_point.h"

namespace pelorin {

class SpeedUpManagerExtension {
public:
    // Installed by the speed-up manager while it exists.
    struct Hooks {
        static constexpr const char* Name = "SpeedUpManager";
        std::function<bool()> IsEnableSpeedUp{};
        std::function<void()> EnableHud{};
    };
    using Entry = EntryPoint<Hooks>;

    static bool IsEnableSpeedUp();
    // Opens the speed-up panel.
    static void EnableHud();
};

}  // namespace pelorin
