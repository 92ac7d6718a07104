#include "core/entry/super_merge_manager_extension.h"

#include "platform/static_reset.h"

namespace pelorin {

SuperMergeManagerExtension::Hooks SuperMergeManagerExtension::hooks;

namespace {
const bool resetRegistered = (StaticReset::Register([] { SuperMergeManagerExtension::hooks = {}; }), true);
}

bool SuperMergeManagerExtension::IsAvailable() {
    (void)resetRegistered;
    return static_cast<bool>(hooks.MergeItemLevel);
}

void SuperMergeManagerExtension::MergeItemLevel(int item_level) {
    if (hooks.MergeItemLevel) hooks.MergeItemLevel(item_level);
}

void SuperMergeManagerExtension::DisableHud() {
    if (hooks.DisableHud) hooks.DisableHud();
}

}  // namespace pelorin
