/*
 * Relays the request to open the panel to its hook.
 */
#include "core/entry/diamond_manager_extension.h"

namespace pelorin {

void DiamondManagerExtension::EnableHud() { Entry::Run(&Hooks::EnableHud); }

}  // namespace pelorin
