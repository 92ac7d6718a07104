/*
 * Relays the offer's calls to the installed hooks. Availability hangs on the MergeItemLevel hook
 * alone; DisableHud is not consulted.
 */
#include "core/entry/super_merge_manager_extension.h"

namespace pelorin {

bool SuperMergeManagerExtension::IsAvailable() { return Entry::Has(&Hooks::MergeItemLevel); }

void SuperMergeManagerExtension::MergeItemLevel(int item_level) {
    Entry::Run(&Hooks::MergeItemLevel, item_level);
}

void SuperMergeManagerExtension::DisableHud() { Entry::Run(&Hooks::DisableHud); }

}  // namespace pelorin
