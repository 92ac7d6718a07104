#pragma once
// The entry point of the message box for any component; does nothing without a message manager.
#include <functional>
#include <string>

#include "core/entry/entry_point.h"

namespace pelorin {

class Component;

class MessageManagerExtension {
public:
    // Installed by the message manager while it exists.
    struct Hooks {
        static constexpr const char* Name = "MessageManager";
        std::function<void(const std::string&)> ShowMessage{};
    };
    using Entry = EntryPoint<Hooks>;

    // `mono` only anchors the call.
    static void ShowMessage(const Component* mono, const std::string& message);
};

}  // namespace pelorin
