#include "core/entry/ad_manager_extension.h"

#include "platform/static_reset.h"

namespace pelorin {

AdManagerExtension::Hooks AdManagerExtension::hooks;

namespace {
const bool resetRegistered = (StaticReset::Register([] { AdManagerExtension::hooks = {}; }), true);
}

void AdManagerExtension::ExecuteBanner(const Component*) {
    (void)resetRegistered;
    if (hooks.ShowBanner) hooks.ShowBanner();
}

}  // namespace pelorin
