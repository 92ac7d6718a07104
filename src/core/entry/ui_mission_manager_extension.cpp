#include "core/entry/ui_mission_manager_extension.h"

#include "platform/static_reset.h"

namespace pelorin {

UIMissionManagerExtension::Hooks UIMissionManagerExtension::hooks;

namespace {
const bool resetRegistered = (StaticReset::Register([] { UIMissionManagerExtension::hooks = {}; }), true);
}

void UIMissionManagerExtension::EnableHud() {
    (void)resetRegistered;
    if (hooks.EnableHud) hooks.EnableHud();
}

}  // namespace pelorin
