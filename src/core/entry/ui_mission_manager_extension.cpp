/*
 * Hands the panel request to the EnableHud hook through Entry.
 */
#include "core/entry/ui_mission_manager_extension.h"

namespace pelorin {

void UIMissionManagerExtension::EnableHud() { Entry::Run(&Hooks::EnableHud); }

}  // namespace pelorin
