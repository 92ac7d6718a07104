/*
 * Hands the text alone to the installed hook; `mono` is not forwarded.
 */
#include "core/entry/message_manager_extension.h"

namespace pelorin {

void MessageManagerExtension::ShowMessage(const Component* mono, const std::string& message) {
    Entry::Run(&Hooks::ShowMessage, message);
}

}  // namespace pelorin
