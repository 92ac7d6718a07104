#pragma once
// Entry points into the rate panel for the unlock notice; without it nothing is offered.
#include <functional>

#include "core/entry/entry_point.h"

namespace pelorin {

class RateScriptExtension {
public:
    struct Hooks {
        static constexpr const char* Name = "RateScript";
        std::function<bool()> CanRequest{};  // the rating prompt allows a request now
        std::function<void()> EnableHub{};
    };
    using Entry = EntryPoint<Hooks>;

    static bool CanRequest();
    static void EnableHub();
};

}  // namespace pelorin
