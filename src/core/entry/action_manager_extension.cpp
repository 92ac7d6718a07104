/*
 * Forwards register, remove and post calls to the one ActionEventDispatcher instance, each after
 * checking that it is awake. Each call answers the address of the dispatcher that handled it, so a
 * null answer tells the caller that the request went nowhere.
 */
#include "core/entry/action_manager_extension.h"

#include "platform/component.h"

namespace pelorin {

ActionEventDispatcher* ActionManagerExtension::RegisterActionEvent(const Component* component,
                                                                   ActionEnums::ActionID actionID,
                                                                   const EventCallback& callback) {
    // This check must come before Instance is dereferenced below.
    if (!ActionEventDispatcher::InstanceAwake()) return nullptr;
    return &ActionEventDispatcher::Instance->RegisterEvent(actionID, callback, component);
}

ActionEventDispatcher* ActionManagerExtension::RemoveActionEvent(const Component*,
                                                                 ActionEnums::ActionID actionID,
                                                                 const EventCallback& callback) {
    if (!ActionEventDispatcher::InstanceAwake()) return nullptr;
    // Only the ID and the callback are passed on; the component plays no part in the removal.
    return &ActionEventDispatcher::Instance->RemoveEvent(actionID, callback);
}

ActionEventDispatcher* ActionManagerExtension::PostActionEvent(const Component*,
                                                               ActionEnums::ActionID actionID,
                                                               const std::any& param) {
    if (!ActionEventDispatcher::InstanceAwake()) return nullptr;
    return &ActionEventDispatcher::Instance->PostEvent(actionID, param);
}

}  // namespace pelorin
