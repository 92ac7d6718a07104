#pragma once
// Entry point into the plane shop for the HUD; does nothing until its manager installs the hook.
#include <functional>

namespace pelorin {

class ShopManagerExtension {
public:
    struct Hooks {
        std::function<void()> EnableShop;
    };
    static Hooks hooks;

    // Opens the plane shop.
    static void EnableShop();
};

}  // namespace pelorin
