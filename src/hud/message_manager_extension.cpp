/*
 * Passes a message on to the MessageManager, and drops it when there is none.
 */
#include "hud/message_manager_extension.h"

#include "hud/message_manager.h"

namespace pelorin {

void MessageManagerExtension::ShowMessage(const Component* mono, const std::string& message) {
    if (MessageManager* manager = MessageManager::InstanceAwake()) manager->ShowMessage(message);
}

}  // namespace pelorin
