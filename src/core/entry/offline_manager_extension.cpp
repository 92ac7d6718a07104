/*
 * Hands the profit rate and its unit unchanged to the installed hook.
 */
#include "core/entry/offline_manager_extension.h"

namespace pelorin {

void OfflineManagerExtension::EnableOfflineProfit(double profitPerSec, int profitUnit) {
    Entry::Run(&Hooks::EnableOfflineProfit, profitPerSec, profitUnit);
}

}  // namespace pelorin
