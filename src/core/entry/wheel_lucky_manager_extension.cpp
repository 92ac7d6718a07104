#include "core/entry/wheel_lucky_manager_extension.h"

#include "platform/static_reset.h"

namespace pelorin {

WheelLuckyManagerExtension::Hooks WheelLuckyManagerExtension::hooks;

namespace {
const bool resetRegistered = (StaticReset::Register([] { WheelLuckyManagerExtension::hooks = {}; }), true);
}

void WheelLuckyManagerExtension::EnableWheelLuckyManager() {
    (void)resetRegistered;
    if (hooks.EnableWheelLuckyManager) hooks.EnableWheelLuckyManager();
}

}  // namespace pelorin
