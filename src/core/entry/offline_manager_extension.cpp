#include "core/entry/offline_manager_extension.h"

#include "platform/static_reset.h"

namespace pelorin {

OfflineManagerExtension::Hooks OfflineManagerExtension::hooks;

namespace {
const bool resetRegistered = (StaticReset::Register([] { OfflineManagerExtension::hooks = {}; }), true);
}

void OfflineManagerExtension::EnableOfflineProfit(double profitPerSec, int profitUnit) {
    (void)resetRegistered;
    if (hooks.EnableOfflineProfit) hooks.EnableOfflineProfit(profitPerSec, profitUnit);
}

}  // namespace pelorin
