/*
 * Relays the request to open the shop to its hook.
 */
#include "core/entry/shop_manager_extension.h"

namespace pelorin {

void ShopManagerExtension::EnableShop() { Entry::Run(&Hooks::EnableShop); }

}  // namespace pelorin
