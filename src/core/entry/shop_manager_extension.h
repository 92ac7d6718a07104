#pragma once
// Entry point into the plane shop for the HUD; does nothing until its manager installs the hook.
#include <functional>

#include "core/entry/entry_point.h"

namespace pelorin {

class ShopManagerExtension {
public:
    // Installed by its manager while it exists.
    struct Hooks {
        static constexpr const char* Name = "ShopManager";
        std::function<void()> EnableShop{};
    };
    using Entry = EntryPoint<Hooks>;

    // Opens the plane shop.
    static void EnableShop();
};

}  // namespace pelorin
