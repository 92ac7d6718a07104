#include "core/entry/setting_manager_extension.h"

#include "platform/static_reset.h"

namespace pelorin {

SettingManagerExtension::Hooks SettingManagerExtension::hooks;

namespace {
const bool resetRegistered = (StaticReset::Register([] { SettingManagerExtension::hooks = {}; }), true);
}

void SettingManagerExtension::EnableHud() {
    (void)resetRegistered;
    if (hooks.EnableHud) hooks.EnableHud();
}

}  // namespace pelorin
