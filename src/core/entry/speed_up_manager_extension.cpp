#include "core/entry/speed_up_manager_extension.h"

#include "platform/static_reset.h"

namespace pelorin {

SpeedUpManagerExtension::Hooks SpeedUpManagerExtension::hooks;

namespace {
const bool resetRegistered = (StaticReset::Register([] { SpeedUpManagerExtension::hooks = {}; }), true);
}

bool SpeedUpManagerExtension::IsEnableSpeedUp() {
    (void)resetRegistered;
    return hooks.IsEnableSpeedUp ? hooks.IsEnableSpeedUp() : false;
}

void SpeedUpManagerExtension::EnableHud() {
    if (hooks.EnableHud) hooks.EnableHud();
}

}  // namespace pelorin
