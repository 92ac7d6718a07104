#include "core/entry/coca_manager_extension.h"

#include "platform/static_reset.h"

namespace pelorin {

CocaManagerExtension::Hooks CocaManagerExtension::hooks;

namespace {
const bool resetRegistered = (StaticReset::Register([] { CocaManagerExtension::hooks = {}; }), true);
}

void CocaManagerExtension::EnableHud() {
    (void)resetRegistered;
    if (hooks.EnableHud) hooks.EnableHud();
}

}  // namespace pelorin
