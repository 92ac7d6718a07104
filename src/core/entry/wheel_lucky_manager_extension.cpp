/*
 * Passes the wheel request to its hook through Entry.
 */
#include "core/entry/wheel_lucky_manager_extension.h"

namespace pelorin {

void WheelLuckyManagerExtension::EnableWheelLuckyManager() { Entry::Run(&Hooks::EnableWheelLuckyManager); }

}  // namespace pelorin
