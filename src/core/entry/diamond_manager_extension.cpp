#include "core/entry/diamond_manager_extension.h"

#include "platform/static_reset.h"

namespace pelorin {

DiamondManagerExtension::Hooks DiamondManagerExtension::hooks;

namespace {
const bool resetRegistered = (StaticReset::Register([] { DiamondManagerExtension::hooks = {}; }), true);
}

void DiamondManagerExtension::EnableHud() {
    (void)resetRegistered;
    if (hooks.EnableHud) hooks.EnableHud();
}

}  // namespace pelorin
