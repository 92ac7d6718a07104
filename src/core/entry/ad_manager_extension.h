#pragma once
// Entry points into the ad manager; they do nothing until an ads manager installs its hooks.
#include <functional>

namespace pelorin {

class Component;

class AdManagerExtension {
public:
    // Installed by the ads manager while it exists, cleared when it goes.
    struct Hooks {
        std::function<void()> ShowBanner;
    };
    static Hooks hooks;

    // Shows the bottom banner (loading it first when none is loaded). `mono` only anchors the call.
    static void ExecuteBanner(const Component* mono);
};

}  // namespace pelorin
