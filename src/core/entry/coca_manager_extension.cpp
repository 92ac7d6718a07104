/*
 * Relays the request to open the panel to its hook.
 */
#include "core/entry/coca_manager_extension.h"

namespace pelorin {

void CocaManagerExtension::EnableHud() { Entry::Run(&Hooks::EnableHud); }

}  // namespace pelorin
