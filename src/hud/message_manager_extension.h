#pragma once
// The entry point of the message box for any component; does nothing without a message manager.
#include <string>

namespace pelorin {

class Component;

class MessageManagerExtension {
public:
    // `mono` only anchors the call.
    static void ShowMessage(const Component* mono, const std::string& message);
};

}  // namespace pelorin
