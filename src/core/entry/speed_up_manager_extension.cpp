/*
 * Forwards the boost query and the panel request to the installed hooks; the query passes false as
 * its fallback.
 */
#include "core/entry/speed_up_manager_extension.h"

namespace pelorin {

bool SpeedUpManagerExtension::IsEnableSpeedUp() { return Entry::Call(&Hooks::IsEnableSpeedUp, false); }

void SpeedUpManagerExtension::EnableHud() { Entry::Run(&Hooks::EnableHud); }

}  // namespace pelorin
