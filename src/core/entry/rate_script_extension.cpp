/*
 * Relays the rate panel's query and open request; the query falls back to false.
 */
#include "core/entry/rate_script_extension.h"

namespace pelorin {

bool RateScriptExtension::CanRequest() { return Entry::Call(&Hooks::CanRequest, false); }

void RateScriptExtension::EnableHub() { Entry::Run(&Hooks::EnableHub); }

}  // namespace pelorin
