/*
 * Relays the request to open the panel to its hook.
 */
#include "core/entry/setting_manager_extension.h"

namespace pelorin {

void SettingManagerExtension::EnableHud() { Entry::Run(&Hooks::EnableHud); }

}  // namespace pelorin
