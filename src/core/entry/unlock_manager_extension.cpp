#include "core/entry/unlock_manager_extension.h"

#include "platform/static_reset.h"

namespace pelorin {

UnlockManagerExtension::Hooks UnlockManagerExtension::hooks;

namespace {
const bool resetRegistered = (StaticReset::Register([] { UnlockManagerExtension::hooks = {}; }), true);
}

void UnlockManagerExtension::UnlockItemLevel(int item_level) {
    (void)resetRegistered;
    if (hooks.UnlockItemLevel) hooks.UnlockItemLevel(item_level);
}

void UnlockManagerExtension::EnableHud() {
    if (hooks.EnableHud) hooks.EnableHud();
}

}  // namespace pelorin
