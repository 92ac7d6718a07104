#include "core/entry/shop_manager_extension.h"

#include "platform/static_reset.h"

namespace pelorin {

ShopManagerExtension::Hooks ShopManagerExtension::hooks;

namespace {
const bool resetRegistered = (StaticReset::Register([] { ShopManagerExtension::hooks = {}; }), true);
}

void ShopManagerExtension::EnableShop() {
    (void)resetRegistered;
    if (hooks.EnableShop) hooks.EnableShop();
}

}  // namespace pelorin
