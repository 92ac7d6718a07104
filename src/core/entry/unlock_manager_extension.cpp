/*
 * Forwards both card calls to their hooks, passing the plane level through unchanged.
 */
#include "core/entry/unlock_manager_extension.h"

namespace pelorin {

void UnlockManagerExtension::UnlockItemLevel(int item_level) {
    Entry::Run(&Hooks::UnlockItemLevel, item_level);
}

void UnlockManagerExtension::EnableHud() { Entry::Run(&Hooks::EnableHud); }

}  // namespace pelorin
